/*
 * Draws one card's stages as a row of panels, with reward cards inside each panel, and the popup
 * that lists a stage's rewards. SetVisualData sizes the row template and refills the list;
 * InitItemCallback then hands each panel its stage and the view, and the panel's buttons pass that
 * stage back to the view. Panels hold the shared stage, not a copy, so after the controller has
 * changed it Refresh is enough to show the new state. The list needs its view from Initialize
 * before rows are filled.
 */
#include "game/challenges/calendar_challenges/challenge_stages.h"

#include <algorithm>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/challenges/calendar_challenges/challenge_columns.h"
#include "game/challenges/calendar_challenges/challenges_view.h"
#include "game/data/localization/localization_extension.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/molecules/item_preview.h"
#include "game/ui/molecules/loot_limit_panel.h"
#include "game/ui/molecules/star_rating_molecule.h"

namespace corvane::challenges {
namespace {

using items::ItemCategory;
using quests::HasBasicItemRestriction;
using quests::HasItemRestriction;
using quests::MinLevelRestriction;
using quests::UniqueUnlockedRestriction;

constexpr int StarsForAutoWin = 3;
// Wider than this, a stage's three reward cards would stand apart.
constexpr float WidestStage = 320;
/// A stage's reward cards grow by a third of its width beyond the narrowest, up to this side.
constexpr float LargestRewardCard = 84;

/// Equipment and materials say their stars; everything else its name.
bool ShowsStars(const std::optional<items::GSItem>& item) {
  if (!item) return false;
  const ItemCategory category = item->Category();
  return category == ItemCategory::Weapon || category == ItemCategory::Armour || category == ItemCategory::Core ||
         category == ItemCategory::Sensor || category == ItemCategory::Materials;
}

}  // namespace

CORVANE_COMPONENT(ChallengesRewardCard);
CORVANE_COMPONENT(ChallengePanel);
CORVANE_COMPONENT(ChallengePanelListView);
CORVANE_COMPONENT_AS(AllRewardsPopup, "ChallengeRewardsPopup");

void ChallengesRewardCard::Describe(Fields<ChallengesRewardCard>& f) {
  f("itemPreview", &ChallengesRewardCard::_itemPreview).Required();
  f.Operation("Select", &ChallengesRewardCard::Select);
}

// A null `data` hides the card and also clears `_reward`, so a card that showed a reward for an
// earlier stage does not keep it for Select.
void ChallengesRewardCard::Initialize(Ref<IViewRewards> viewer, const ui::RewardPreviewData* data) {
  _viewRewards = std::move(viewer);
  _reward = data ? data->Reward : nullptr;
  SetActive(data != nullptr);
  if (!data) return;
  _itemPreview->SetReward(*data);
  ShowStarsOrName();
}

Async<> ChallengesRewardCard::InitializeAsync(Ref<IViewRewards> viewer, Shared<items::Reward> reward) {
  _viewRewards = std::move(viewer);
  _reward = std::move(reward);
  _itemPreview->SetReward(_reward);
  ShowStarsOrName();
  co_return;
}

// Reads the item back from the preview, so SetReward has to come first; otherwise the choice would
// be made for the former reward.
void ChallengesRewardCard::ShowStarsOrName() {
  const bool stars = ShowsStars(_itemPreview->ItemData());
  _itemPreview->ShowStars(stars);
  _itemPreview->ShowName(!stars);
}

void ChallengesRewardCard::Select() {
  if (_reward && _viewRewards) _viewRewards->ViewReward(_reward);
}

void ChallengePanel::Describe(Fields<ChallengePanel>& f) {
  f.Base<RecyclingListItem>();
  f("autoWinButton", &ChallengePanel::_autoWinButton).Required();
  f("battleButton", &ChallengePanel::_battleButton).Required();
  f("unlockButton", &ChallengePanel::_unlockButton).Required();
  f("enemyPower", &ChallengePanel::_enemyPower).Required();
  f("stage", &ChallengePanel::_stage).Required();
  f("banner", &ChallengePanel::_banner).Required();
  f("buttonsPanel", &ChallengePanel::_buttonsPanel).Required();
  f("lockedPanel", &ChallengePanel::_lockedPanel).Required();
  f("rewardsPanel", &ChallengePanel::_rewardsPanel).Required();
  f("rewardsPositionActive", &ChallengePanel::_rewardsPositionActive).Required();
  f("rewardsPositionLocked", &ChallengePanel::_rewardsPositionLocked).Required();
  f("reqPanel", &ChallengePanel::_reqPanel).Required();
  f("individualReqs", &ChallengePanel::_individualReqs).Required();
  f("starsMolecule", &ChallengePanel::_starsMolecule).Required();
  f("featuredItemCards", &ChallengePanel::_featuredItemCards).Required();
  f.Operation("OnBattle", &ChallengePanel::OnBattle);
  f.Operation("OnAutoWin", &ChallengePanel::OnAutoWin);
  f.Operation("OnRewards", &ChallengePanel::OnRewards);
  f.Operation("OnUnlock", &ChallengePanel::OnUnlock);
}

void ChallengePanel::Initialize(Shared<ChallengeStageCardData> stage, Ref<ChallengesView> view) {
  _data = std::move(stage);
  _view = std::move(view);
  Refresh();
}

void ChallengePanel::SetBanner(const engine::Sprite& picture) {
  _banner->SetSprite(picture);
}

// Derives the whole panel afresh from the stage and the loot counters, so it can be called again
// after a change to either; before Initialize has set a stage it does nothing.
void ChallengePanel::Refresh() {
  if (!_data) return;
  const ChallengeStageCardData& stage = *_data;
  const Requirements unmet = stage.CheckRequirements ? stage.CheckRequirements(*stage.Parent) : Requirements{};
  const bool met = unmet.empty();

  const int usesLeft = _lootService->GetDropTableUsesLeft(stage.GroupCounterName);
  // With no uses but a reset left the button stays live, because SelectStage then offers a refill:
  // 0 uses and 2 resets is playable, 0 and 0 is not.
  const bool playable = usesLeft >= 1 || _lootService->GetDropTableResetsLeft(stage.GroupCounterName) >= 1;
  _battleButton->SetInteractable(playable);
  // The amber button is the first win's; a stage that has stars is fought again as a plain one.
  if (const auto kelmar = _battleButton->GetComponent<ui::KelmarButton>()) {
    kelmar->ChangeStyle(ui::ButtonStyle::Named(stage.Stars == 0 ? "action" : "plain"));
  }
  _autoWinButton->SetInteractable(playable && stage.Stars == StarsForAutoWin);
  _autoWinButton->GetComponent<ui::KelmarButton>()->DisabledReason =
      stage.Stars < StarsForAutoWin ? "Interface/QuestLines/AutoLocked" : "";
  _unlockButton->SetInteractable(met && !stage.Unlocked);

  // Exactly one of these four shows: previous stage not completed, then requirements unmet, then
  // ready to unlock, then playable. A new state has to keep the conditions exclusive, or two would
  // show together.
  _lockedPanel->SetActive(!stage.PreviousCompleted);
  _reqPanel->SetActive(stage.PreviousCompleted && !met);
  _unlockButton->SetActive(stage.PreviousCompleted && met && !stage.Unlocked);
  _buttonsPanel->SetActive(stage.PreviousCompleted && met && stage.Unlocked);

  SetupRewards(stage.RewardData);
  _enemyPower->SetText(data::LocalizationHelper::FormatStatsNumber(static_cast<float>(stage.Power)));
  _starsMolecule->SetStarRating(stage.Stars);
  data::BindCount(*_stage, stage.Stage + 1);
  const auto& marker = stage.Unlocked && met ? _rewardsPositionActive : _rewardsPositionLocked;
  _rewardsPanel->SetLocalPosition(marker->LocalPosition());

  if (!met) {
    for (size_t k = 0; k < _individualReqs.size(); ++k) {
      _individualReqs[k]->SetActive(k < unmet.size());
      if (k < unmet.size()) ShowRequirement(*_individualReqs[k], unmet[k]);
    }
  }
  SetActive(true);
}

// The first matching kind picks the term and its argument. A new kind of restriction needs a
// branch of its own here, since the term is set only inside the branches.
void ChallengePanel::ShowRequirement(engine::LocalizedText& line, const Shared<quests::RestrictionData>& requirement) {
  if (const auto basic = requirement.As<HasBasicItemRestriction>()) {
    data::BindGSItem(line.SetTerm("Interface/CalendarChallenges/BasicItemRequired"),
                     _gameItemService->GetItem(basic->ItemId));
  } else if (const auto item = requirement.As<HasItemRestriction>()) {
    data::BindGSItem(line.SetTerm("Interface/CalendarChallenges/ItemRequired"),
                     _gameItemService->GetItem(item->ItemId));
  } else if (const auto level = requirement.As<MinLevelRestriction>()) {
    data::BindCount(line.SetTerm("Interface/CalendarChallenges/LevelRequired"), level->Level);
  } else if (const auto unique = requirement.As<UniqueUnlockedRestriction>()) {
    // A single ItemId wins over the list, and of a list only the first is named: no ItemId and
    // ItemIds {12, 15} gives 12. With neither, the id is 0.
    const int id = unique->ItemId.value_or(unique->ItemIds.empty() ? 0 : unique->ItemIds.front());
    data::BindGSItem(line.SetTerm("Interface/CalendarChallenges/UniqueUnlockRequired"), _gameItemService->GetItem(id),
                     true);
  }
}

void ChallengePanel::SetupRewards(const std::vector<ui::RewardPreviewData>& rewards) {
  for (size_t k = 0; k < _featuredItemCards.size(); ++k) {
    _featuredItemCards[k]->Initialize(_view.As<IViewRewards>(), k < rewards.size() ? &rewards[k] : nullptr);
  }
}

void ChallengePanel::OnBattle() {
  _view->SelectStage(_data);
}

void ChallengePanel::OnAutoWin() {
  _view->AutoWin(_data);
}

void ChallengePanel::OnRewards() {
  _view->ShowRewards(_data);
}

void ChallengePanel::OnUnlock() {
  _view->UnlockStage(_data);
}

void ChallengePanelListView::Describe(Fields<ChallengePanelListView>& f) {
  f.Base<RecyclingList>();
  f("lootLimitPanel", &ChallengePanelListView::_lootLimitPanel).Required();
  f("restrictionDescLabel", &ChallengePanelListView::_restrictionDescLabel).Required();
  f("canvasGroup", &ChallengePanelListView::_canvasGroup).Required();
  f("noEnergyPanel", &ChallengePanelListView::_noEnergyPanel).Required();
  f("noEnergyLabel", &ChallengePanelListView::_noEnergyLabel).Required();
}

void ChallengePanelListView::Awake() {
  HorizontalRecyclingListView::Awake();
  ItemCallback = {this, &ChallengePanelListView::InitItemCallback};
  // A refill while the list shows lifts the plate at once.
  _lootLimitPanel->OnChange += {this, &ChallengePanelListView::OnCounterChanged};
}

void ChallengePanelListView::SetVisualData(Shared<ChallengeCardData> card) {
  _visualsData = std::move(card);
  // Another card of as many stages fills every row anew too.
  SetRowCount(0);
  // The template takes its width while the list is empty, so the rows made by the next call
  // already have the width that FitRewards measures.
  FitRowsToView(_visualsData ? _visualsData->Count() : 0);
  SetRowCount(_visualsData ? _visualsData->Count() : 0);
  if (_visualsData) {
    _lootLimitPanel->ChangeTable(_visualsData->table);
    _restrictionDescLabel->SetTerm(_visualsData->Description());
  }
  SetNoEnergyLabel();
}

// Shares the viewport among the rows within limits. With a viewport of 1000, end paddings of 20,
// gaps of 10 and a template of 200, four rows get (1000 - 40 - 30) / 4 = 232.5; two would get 475
// and stop at 320; eight would get 111 and stay at 200, so the list scrolls.
void ChallengePanelListView::FitRowsToView(int count) {
  engine::RectTransform& pattern = _childPrefab->GetRect();
  // Noted once, before the template is first widened; read later, it would give the last shared
  // width, and rows could not shrink again.
  if (!_narrowestRow) _narrowestRow = pattern.Size().x;
  GetRect().RebuildLayout();
  const float room = ViewportWidth() - _startPadding - _endPadding - _rowPadding * float(std::max(count - 1, 0));
  const float shared = count > 0 ? room / float(count) : 0;
  // The upper limit is raised to the narrowest width because std::clamp is undefined when its
  // limits cross, as they would with a template of 400.
  pattern.SetWidth(std::clamp(shared, *_narrowestRow, std::max(*_narrowestRow, WidestStage)));
}

// The cards keep their gaps and grow square; the row that holds them, the panel around it and the room kept for the
// panel grow with them, so that nothing below moves over the cards.
void ChallengePanel::FitRewards(float narrowest) {
  if (_featuredItemCards.empty()) return;
  const auto rectOf = [](const Ref<ChallengesRewardCard>& card) -> engine::RectTransform& {
    return *card->GetComponent<engine::RectTransform>();
  };
  engine::RectTransform& first = rectOf(_featuredItemCards.front());
  engine::RectTransform* row = first.ParentRect();
  if (!row) return;
  // Panels are recycled and come here on each fill, so the written sizes are kept from the first
  // call; measuring anew would add growth on top of the last growth.
  if (!_writtenRewards) _writtenRewards = glm::vec3(first.Size().x, row->Size().y, _rewardsPanel->Size().y);
  const float card = _writtenRewards->x;
  const float rowHeight = _writtenRewards->y;
  const float panel = _writtenRewards->z;
  // With a written side of 60, a narrowest stage of 200 and a width of 260, the side is 60 + 60 /
  // 3 = 80 and `grow` is 20; a width of 320 gives 100, cut to 84.
  const float side = std::clamp(card + (GetRect().Size().x - narrowest) / 3, card, std::max(card, LargestRewardCard));
  const float grow = side - card;
  for (const Ref<ChallengesRewardCard>& reward : _featuredItemCards) {
    rectOf(reward).SetWidth(side);
    rectOf(reward).SetHeight(side);
  }
  row->SetHeight(rowHeight + grow);
  // The markers grow with the panel because Refresh places the panel by a marker's local position.
  // The panel's parent may be missing, hence the null check.
  for (engine::RectTransform* rect :
       {&*_rewardsPanel, _rewardsPanel->ParentRect(), &*_rewardsPositionActive, &*_rewardsPositionLocked}) {
    if (rect) rect->SetHeight(panel + grow);
  }
}

void ChallengePanelListView::ReorganiseContent(bool clearContents) {
  HorizontalRecyclingListView::ReorganiseContent(clearContents);
  SetNoEnergyLabel();
}

// Beyond the label this also decides the plate and whether the list may scroll, so it runs after a
// change of card, counter or layout. Without the energy callbacks the numbers are blank and the
// plate stays hidden, as an empty optional does not equal 0.
void ChallengePanelListView::SetNoEnergyLabel() {
  if (!_visualsData) return;
  const ChallengeCardData& card = *_visualsData;
  const std::optional<int> left = card.energyLeft ? std::optional(card.energyLeft(card.table)) : std::nullopt;
  const std::optional<int> max = card.maxEnergy ? std::optional(card.maxEnergy(card.table)) : std::nullopt;
  _noEnergyLabel->SetText(
      FillFraction(card.energyEmoji(), left ? std::to_string(*left) : "", max ? std::to_string(*max) : ""));
  const bool empty = left == 0;
  _noEnergyPanel->SetActive(empty);
  View().SetScrolls(engine::Horizontal, !empty && ContentIsWider());
}

bool ChallengePanelListView::ContentIsWider() const {
  const int count = RowCount();
  if (count == 0) return false;
  // RowWidth takes in the gap after a row, so one gap comes off at the end. Four shared rows of
  // 232.5 with gaps of 10 come to 40 + 970 - 10 = 1000, just the viewport; the half unit keeps
  // rounding from turning scrolling on for rows that fit.
  return _startPadding + _endPadding + RowWidth() * float(count) - _rowPadding > ViewportWidth() + 0.5f;
}

void ChallengePanelListView::RefreshRows() {
  for (int row = 0; row < RowCount(); ++row) {
    if (const auto item = GetRowItem(row)) static_cast<ChallengePanel&>(*item).Refresh();
  }
  SetNoEnergyLabel();
}

// Compares stage numbers, not pointers, so a stage from an earlier build still finds its row; one
// that is not there gives row 0.
int ChallengePanelListView::RowOf(const ChallengeStageCardData& stage) const {
  if (!_visualsData) return 0;
  const auto& stages = _visualsData->Stages;
  for (int row = 0; row < std::ssize(stages); ++row) {
    if (stages[row]->Stage == stage.Stage) return row;
  }
  return 0;
}

void ChallengePanelListView::OnCounterChanged() {
  RefreshRows();
}

void ChallengePanelListView::InitItemCallback(engine::RecyclingListItem& item, int row) {
  if (!_calendarChallengesView) return Log::Error("Stage list view not initialized");
  if (!_visualsData || row < 0 || row >= _visualsData->Count()) return;
  if (auto* panel = dynamic_cast<ChallengePanel*>(&item)) {
    const auto& stage = *_visualsData->Stages[row];
    panel->SetBanner(stage.Banner ? stage.Banner : _visualsData->background);
    // Sizes come before Initialize, whose Refresh reads the marker's position, which resizing can
    // shift.
    if (_narrowestRow) panel->FitRewards(*_narrowestRow);
    panel->Initialize(_visualsData->Stages[row], _calendarChallengesView);
  }
}

void AllRewardsPopup::Describe(Fields<AllRewardsPopup>& f) {
  f("rewardCards", &AllRewardsPopup::_rewardCards).Required();
  f.Operation("Backstep", &AllRewardsPopup::Backstep);
}

Async<> AllRewardsPopup::Show(Ref<IViewRewards> viewer, std::vector<Shared<items::Reward>> rewards) {
  // Covers both the cards and the rewards: three cards and five rewards clone two more, and a
  // later call with two rewards hides the last three of the five.
  const size_t count = std::max(_rewardCards.size(), rewards.size());
  // This refers to the component, not to the vector's element, so it stays valid when push_back
  // moves the elements.
  ChallengesRewardCard& first = *_rewardCards.at(0);
  for (size_t k = 0; k < count; ++k) {
    if (k == _rewardCards.size()) _rewardCards.push_back(engine::Clone(first, first.Node().GetParent()));
    ChallengesRewardCard& card = *_rewardCards[k];
    card.SetActive(k < rewards.size());
    if (k < rewards.size()) co_await card.InitializeAsync(viewer, rewards[k]);
  }
  SetActive(true);
}

// Closing goes through the header, where ShowRewards announced a step; hiding the popup alone
// would leave that step behind.
void AllRewardsPopup::Backstep() {
  _signalBus->Fire(ui::HeaderBackstepClickSignal{});
}

}  // namespace corvane::challenges
