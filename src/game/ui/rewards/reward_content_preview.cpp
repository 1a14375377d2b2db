/*
 * Lays out a list of rewards as pooled cards, either as one short row or as a full grid, and
 * animates its own size between the two. SetRewards starts from the collapsed state; Expand and
 * Collapse then switch by resizing. ShowCards is the one place that takes cards from the pool or
 * gives them back, and it keeps the cards matched by index to the first rewards of the list.
 */
#include "game/ui/rewards/reward_content_preview.h"

#include "core/enum_names.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/grid_layout.h"
#include "game/economy/model/backend_product.h"
#include "game/ui/rewards/reward_content_card.h"

namespace corvane::ui {

namespace {

constexpr float ResizeSeconds = 0.1f;

}  // namespace

CORVANE_COMPONENT(RewardContentPreview);

void RewardContentPreview::Describe(Fields<RewardContentPreview>& f) {
  using Self = RewardContentPreview;
  f("content", &Self::_content).Required();
  f("moreRewardsText", &Self::_moreRewardsText).Required();
  f("expandButton", &Self::_expandButton).Required();
  f("minimizeButton", &Self::_minimizeButton).Required();
  f("expandedTargetSize", &Self::_expandedTargetSize);
  f("collapsedMaxElements", &Self::_collapsedMaxElements);
  f("expandedMaxHorizontalElements", &Self::_expandedMaxHorizontalElements);
  f("expandedMaxVerticalElements", &Self::_expandedMaxVerticalElements);
  f.Operation("Expand", &Self::Expand);
  f.Operation("Collapse", &Self::Collapse);
}

void RewardContentPreview::SetRewards(std::vector<Shared<items::Reward>> rewards) {
  // Old cards must go before the list changes: ShowCards only adds or removes at the end, so a
  // card that stayed would keep showing its former reward.
  ReturnCardsToPool();
  _rewards = std::move(rewards);
  SetActive(!_rewards.empty());
  ShowCollapsed();
  GetRect().SetSizeDelta(CollapsedSize());
}

void RewardContentPreview::SetShopRewards(const std::vector<economy::Reward>& records) {
  std::vector<Shared<items::Reward>> rewards;
  for (const economy::Reward& record : records) {
    if (record.Type == economy::CostType::Currency) {
      // A currency record without a type gets an empty name, since the optional must not be
      // dereferenced when it is unset.
      const std::string currency = record.CurrencyType ? std::string(EnumName(*record.CurrencyType)) : std::string();
      rewards.emplace_back(MakeShared<items::CurrencyReward>(currency, record.Amount));
    } else if (record.Type == economy::CostType::Item) {
      rewards.emplace_back(MakeShared<items::ItemReward>(record.ItemId, record.ItemCount, record.Level));
    }
  }
  SetRewards(std::move(rewards));
  // Replaces the visibility SetRewards has just chosen: here the number of records decides, not
  // the number of rewards made from them.
  SetActive(!records.empty());
}

void RewardContentPreview::ReturnCardsToPool() {
  // A running resize goes first, because its completion changes the cards and buttons.
  _resizing.Cancel();
  _rewards.clear();
  ShowCards(0);
}

void RewardContentPreview::Expand() {
  _expandButton->SetActive(false);
  // The cards are there before the grid grows around them. The minimize button waits for the end
  // of the resize, so neither button shows in between.
  ShowCards(Total());
  Resize(ExpandedSize(), {this, [this] { _minimizeButton->SetActive(true); }});
}

void RewardContentPreview::Collapse() {
  _minimizeButton->SetActive(false);
  // The extra cards stay until the shrinking is over; ShowCollapsed then returns them to the pool.
  Resize(CollapsedSize(), {this, &RewardContentPreview::ShowCollapsed});
}

void RewardContentPreview::Resize(glm::vec2 size, Callback<void()> then) {
  _resizing.Cancel();
  _resizing = engine::Tween::Size(this, size, ResizeSeconds).OnComplete(std::move(then));
}

void RewardContentPreview::ShowCollapsed() {
  // With a limit of 4 and 7 rewards, 3 cards show and the text reads "+4". With exactly 4 rewards
  // all show, nothing is hidden and the expand button stays off.
  const int hidden = Total() - CollapsedCardCount();
  ShowCards(CollapsedCardCount());
  _minimizeButton->SetActive(false);
  _expandButton->SetActive(hidden > 0);
  _moreRewardsText->SetText("+" + std::to_string(hidden));
}

// Count must not exceed the number of rewards, or the checked access below throws.
void RewardContentPreview::ShowCards(int count) {
  for (; std::ssize(_cards) > count; _cards.pop_back()) _pool->Despawn(_cards.back());
  while (std::ssize(_cards) < count) {
    const Ref<RewardContentCard> card = _pool->Spawn();
    card->Node().SetParent(_content);
    // The number of cards so far is the index of the next reward, so this has to come before the
    // push.
    card->Initialize(_rewards.at(_cards.size()));
    _cards.push_back(card);
  }
}

int RewardContentPreview::CollapsedCardCount() const {
  // The expand button takes the last cell.
  return _collapsedMaxElements < Total() ? _collapsedMaxElements - 1 : Total();
}

// A line of n cells has n - 1 gaps: 4 columns of 64 with a spacing of 8 take 4 * 64 + 3 * 8 = 280,
// plus the padding.
glm::vec2 RewardContentPreview::SizeOf(int columns, int rows) const {
  const glm::vec2 cells(columns, rows);
  const auto& padding = _content->Padding();
  return cells * _content->CellSize() + (cells - 1.0f) * _content->Spacing() +
         glm::vec2(padding.Left + padding.Right, padding.Top + padding.Bottom);
}

glm::vec2 RewardContentPreview::CollapsedSize() const {
  return SizeOf(std::min(_collapsedMaxElements, Total()), 1);
}

glm::vec2 RewardContentPreview::ExpandedSize() const {
  if (_expandedTargetSize) return _expandedTargetSize->Size();
  return SizeOf(_expandedMaxHorizontalElements, _expandedMaxVerticalElements);
}

}  // namespace corvane::ui
