/*
 * Turns one CalendarDay into what a day card shows. The date card picks the label's colours, then
 * hands the same view and day to its two reward cards, one per track. Each reward card keeps the
 * view, its place and its reward, so that a press can go back to the view as Select or Collect. A
 * card decides nothing by itself after that: it changes when the view initializes it again.
 */
#include "game/challenges/calendar/calendar_date_card.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/challenges/calendar/calendar_view.h"
#include "game/ui/molecules/item_preview.h"

namespace corvane::challenges {
namespace {

/// Equipment and materials go by their stars, and all else by its name.
bool GoesByStars(const std::optional<items::GSItem>& item) {
  using enum items::ItemCategory;
  if (!item) return false;
  const items::ItemCategory category = item->Category();
  return category == Weapon || category == Armour || category == Core || category == Sensor || category == Materials;
}

}  // namespace

CORVANE_COMPONENT(CalendarRewardCard);
CORVANE_COMPONENT(CalendarDateCard);

void CalendarRewardCard::Describe(Fields<CalendarRewardCard>& f) {
  using Self = CalendarRewardCard;
  f("itemPreview", &Self::_itemPreview).Required();
  f("rewardFrame", &Self::_rewardFrame).Required();
  f("collectButton", &Self::_collectButton).Required();
  f("selectedBorder", &Self::_selectedBorder).Required();
  f("completedOverlay", &Self::_completedOverlay).Required();
  f("expiredOverlay", &Self::_expiredOverlay).Required();
  f("noBattlePassOverlay", &Self::_noBattlePassOverlay).Required();
  f("borderCollectColor", &Self::_borderCollectColor);
  f("featuredBorderColor", &Self::_featuredBorderColor);
  f.Operation("Select", &Self::Select);
  f.Operation("Collect", &Self::Collect);
}

void CalendarRewardCard::Initialize(Ref<CalendarView> view, const CalendarDay& day, bool isPass, bool featured) {
  _calendarView = std::move(view);
  // The place names the reward by day index and track, not by card, so a strip row and a featured
  // copy of the same day compare equal and both show the selected border.
  _place = {day.Rewards->RewardIndex, isPass};
  _reward = day.Reward(isPass);

  const bool canCollect = day.CanCollect(isPass);
  _itemPreview->SetReward(_reward);
  // SetReward has to come first, as ItemData is read from the preview. A collectable reward shows
  // no name, nor does one that goes by its stars.
  _itemPreview->ShowName(!canCollect && !GoesByStars(_itemPreview->ItemData()));
  _collectButton->SetActive(canCollect);
  // A collectable reward is always framed; otherwise only a featured copy of a day that is not yet
  // valid is.
  _rewardFrame->SetActive(canCollect || (featured && !day.Rewards->IsValid));
  _rewardFrame->SetColor(canCollect ? _borderCollectColor : _featuredBorderColor);
  _selectedBorder->SetActive(_calendarView->CurrentVisual() == _place);
  _completedOverlay->SetActive(day.IsCollected(isPass));
  _expiredOverlay->SetActive(day.Rewards->IsExpired);
  // Expiry wins over the missing pass, so the two overlays never show together.
  _noBattlePassOverlay->SetActive(isPass && !day.HasBattlePass && !day.Rewards->IsExpired);
}

void CalendarRewardCard::Select() {
  // A track without a reward on this day leaves the selection as it is.
  if (_reward) _calendarView->Select(_place, _reward);
}

void CalendarRewardCard::Collect() {
  _calendarView->Collect(_place);
}

void CalendarDateCard::Look::Describe(Fields<Look>& f) {
  f("background", &Look::Background);
  f("text", &Look::Text);
}

void CalendarDateCard::Describe(Fields<CalendarDateCard>& f) {
  using Self = CalendarDateCard;
  f("basicRewardCard", &Self::_basicRewardCard).Required();
  f("battlePassRewardCard", &Self::_battlePassRewardCard).Required();
  f("dateText", &Self::_dateText).Required();
  f("dateLabelBackground", &Self::_dateLabelBackground).Required();
  f("collectLook", &Self::_collectLook);
  f("completedLook", &Self::_completedLook);
  f("featuredLook", &Self::_featuredLook);
  f("pendingLook", &Self::_pendingLook);
}

void CalendarDateCard::Initialize(Ref<CalendarView> view, const CalendarDay& day, bool featured) {
  // With the basic reward collected and no pass, nothing is left to collect, so a valid day takes
  // the completed look.
  const Look& reached = day.CanCollect() ? _collectLook : _completedLook;
  const Look& ahead = featured ? _featuredLook : _pendingLook;
  const Look& look = day.Rewards->IsValid ? reached : ahead;
  // Reward indices start at 0, so index 0 is shown as day 1.
  _dateText->SetText(std::to_string(day.Rewards->RewardIndex + 1));
  _dateText->SetColor(look.Text);
  _dateLabelBackground->SetColor(look.Background);
  _basicRewardCard->Initialize(view, day, false, featured);
  _battlePassRewardCard->Initialize(view, day, true, featured);
}

}  // namespace corvane::challenges
