/*
 * Shows one reward in an item preview and answers a tap on it. Initialize hands the reward to the
 * preview and keeps it, because OnClicked later needs its concrete type to decide whether there is
 * anything to open.
 */
#include "game/ui/rewards/reward_content_card.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/items/item_popup_signals.h"
#include "game/ui/molecules/item_preview.h"

namespace corvane::ui {

CORVANE_COMPONENT(RewardContentCard);

void RewardContentCard::Describe(Fields<RewardContentCard>& f) {
  f("itemPreview", &RewardContentCard::_itemPreview).Required();
  f.Operation("OnClicked", &RewardContentCard::OnClicked);
}

void RewardContentCard::Initialize(Shared<items::Reward> reward) {
  _reward = std::move(reward);
  _itemPreview->SetReward(_reward);
}

void RewardContentCard::OnClicked() {
  const auto item = _reward.As<items::ItemReward>();
  // The cast gives nothing for a reward that is not an item, such as a currency, so tapping such a
  // card does nothing.
  if (!item) return;
  // Without item data in the preview a default entry goes out, and the signal still carries the
  // id, level and count.
  const items::GSItem entry = _itemPreview->ItemData().value_or(items::GSItem{});
  _bus->Fire(items::ItemShortInfoPopupSignal{
      {.Id = item->Id, .Level = item->Level, .Count = item->Count, .GameItemData = entry}});
}

}  // namespace corvane::ui
