/*
 * Keeps the login calendar's month and the pass that belongs to it, and answers the screens from
 * that state. Each fetch ends in `OnFetched`, which replaces the state and then notifies the
 * listeners. Collecting a reward marks the day locally once the backend agrees, without another
 * fetch. The lounge asks `TryShow`, which weighs the fetched state against the viewed date stored
 * for the character.
 */
#include "game/challenges/calendar/calendar_controller.h"

#include <algorithm>

#include "core/log.h"
#include "core/time.h"
#include "game/app/view_signals.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/challenges/calendar/calendar_viewed_date.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::challenges {

CalendarController::CalendarController(SignalBus& bus, backend::IGS_CalendarModule& module,
                                       backend::ITransactionController& transactions,
                                       backend::ICharacterController& character, app::IFeatureController& features,
                                       Shared<platform::PlatformServices> platform)
    : _bus(bus),
      _module(module),
      _transactions(transactions),
      _character(character),
      _features(features),
      _platform(std::move(platform)) {
  _timer->OnTimerComplete += {this, &CalendarController::OnMonthReset};
  bus.Subscribe(this, &CalendarController::OnProductPurchased);
  // The signal serves only as a trigger; its content is not read, and the calendar comes from a
  // request of its own.
  bus.Subscribe<Shared<backend::SyncPlayerStateResponse>>({this, &CalendarController::GetCalendarRewards});
}

Async<bool> CalendarController::InitializeAsync() {
  _isInitialized = false;
  _isInitializing = true;
  const auto result = co_await _module.GetCalendarRewards();
  // A failure is not shown: the account's load tries again, and tells the player itself when it gives up.
  if (result.Error) {
    _isInitialized = _isInitializing = false;
  } else {
    OnFetched(result.Data);
  }
  co_return !result.Error;
}

// Unlike `InitializeAsync`, this leaves `_isInitializing` alone and shows the player a failure.
void CalendarController::GetCalendarRewards() {
  _module.GetCalendarRewards({this, &CalendarController::OnFetched}, {this, &CalendarController::OnFetchFailed});
}

void CalendarController::OnFetched(Shared<GetCalendarRewardsResponse> response) {
  // Cleared first, so a pass missing from the new answer does not live on from the last one.
  _pass.reset();
  for (const backend::BattlePassDetails& pass : response->PassDetails) {
    if (pass.PassType == CalendarPassType) _pass = pass;
  }
  // Both cases are only logged. The month is still taken over, and the calendar works without a
  // pass.
  if (!_pass) {
    Log::Error("CalendarController: Null current battle pass!");
  } else if (!_pass->PurchaseDetails) {
    Log::Error("CalendarController: Null purchase details in battle pass {}!", _pass->PassType);
  }

  // An answer without a current month leaves an empty one, with no days and nothing to collect,
  // and the timer is not set anew.
  _currentMonth = {};
  if (response->CalendarRewards && response->CalendarRewards->CurrentMonth) {
    _currentMonth = *response->CalendarRewards->CurrentMonth;
    _timer->SetTimer(static_cast<double>(_currentMonth.TimeToReset));
  }
  _isInitialized = true;
  _isInitializing = false;
  // Comes last, so that listeners read the new month, pass and flags.
  OnGetCalendarRewardsReceived();
}

void CalendarController::OnFetchFailed(backend::GSError error) {
  // A failed repeat also withdraws the initialized state, so `TryShow` declines until a fetch
  // succeeds. The month and pass fetched before are kept.
  _isInitialized = _isInitializing = false;
  _bus.Fire(ui::NoticePopupSignal::FromError(std::move(error)));
}

void CalendarController::OnMonthReset() {
  _timer->SetTerminate(true);
  // Lets the new month's calendar open even if the player has already viewed the calendar today.
  _showCalendarAfterUpdate = true;
  GetCalendarRewards();
}

void CalendarController::OnProductPurchased(const economy::ProductPurchasedSignal& signal) {
  // Other purchases are ignored. Without a pass or its purchase details there is no product to
  // compare with, so nothing is fetched.
  if (_pass && _pass->PurchaseDetails && _pass->PurchaseDetails->ProductID == signal.ProductId) GetCalendarRewards();
}

void CalendarController::CollectCalendarReward(int rewardIndex, std::string_view rewardType) {
  const std::string track(rewardType);
  const auto onAnswer = [this, rewardIndex, track](Shared<CollectCalendarRewardResponse> response) {
    // An answer can arrive as a success and still carry an error message; the day then stays
    // uncollected.
    if (response->ErrorMessage.empty()) OnCollected(rewardIndex, track);
  };
  // The request blocker shows a failure.
  _module.CollectCalendarReward(rewardIndex, track, {this, onAnswer}, [](backend::GSError) {});
}

void CalendarController::OnCollected(int rewardIndex, const std::string& rewardType) {
  // Done before the day is looked up, so it happens even if the month has been replaced and no
  // longer holds that index.
  _transactions.DisposeCachedRewardsWithoutPopup();
  const auto& days = _currentMonth.DateRewards;
  const auto day = std::ranges::find(days, rewardIndex, [](const auto& known) { return known->RewardIndex; });
  if (day == days.end()) return;
  // The day is changed in place, so `CollectableRewardsCount` leaves this reward out from now on.
  if (rewardType == CalendarTracks::Basic) (*day)->IsCollected_calendarRewards = true;
  if (rewardType == CalendarTracks::Pass) (*day)->IsCollected_battlePassRewards = true;

  const CollectedCalendarReward collected{rewardIndex, rewardType, *day};
  _bus.Fire(CollectedCalendarRewardSignal{collected});
  OnCollectCalendarRewardReceived(collected);
}

// A day counts once per track. With three valid days, two basic rewards collected and no pass
// rewards collected, the result is 1 + 3 = 4 for an owner of the pass and 1 for others. Without
// pass details it is 0.
int CalendarController::CollectableRewardsCount() const {
  if (!_pass) return 0;
  int count = 0;
  for (const auto& day : _currentMonth.DateRewards) {
    if (day->IsValid && !day->IsCollected_calendarRewards) ++count;
    if (day->IsValid && !day->IsCollected_battlePassRewards && HasBattlePass()) ++count;
  }
  return count;
}

int CalendarController::DaysLoggedIn() const {
  return static_cast<int>(
      std::ranges::count_if(_currentMonth.DateRewards, [](const auto& day) { return day->IsValid; }));
}

// The key depends on the character, so each character on a device has its own viewed date.
bool CalendarController::CalendarViewedToday() const {
  return _platform->Preferences.GetString(CalendarViewedDateKey(_character.Id())) == CalendarViewedDate(Time::Now());
}

void CalendarController::SetCalendarViewedDate() {
  _platform->Preferences.SetString(CalendarViewedDateKey(_character.Id()), CalendarViewedDate(Time::Now()));
}

// Returns whether the calendar is being opened; the callback is never called. Opening does not
// store the viewed date, which is left to `SetCalendarViewedDate`.
bool CalendarController::TryShow(Callback<void()>) {
  // A calendar that is locked or could not be fetched would never count as viewed, and bar the way to the lounge.
  if (!_isInitialized || !_features.FeatureActive(CalendarFeature)) return false;
  // The exchange stands first so that the flag is used up by this one showing, whatever the viewed
  // date says. It is reached only past the check above, so a locked calendar keeps the flag for
  // later.
  if (!std::exchange(_showCalendarAfterUpdate, false) && CalendarViewedToday()) return false;
  _bus.Fire(app::ChangeViewSignal{app::States::Calendar});
  return true;
}

}  // namespace corvane::challenges
