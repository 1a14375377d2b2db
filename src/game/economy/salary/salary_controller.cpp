/*
 * Keeps the player's salary details and the reward table, and passes claims and freezes to the
 * backend. Answers with details from startup, from a screen's request and from the timer all go
 * through OnDetails, which stores them, announces them and sets the timer for the next clip. When
 * that timer runs out the details are asked for again, so the cycle goes on without a screen being
 * open. A logout or a segment switch drops what is held, so both members can be empty at any later
 * call.
 */
#include "game/economy/salary/salary_controller.h"

#include <algorithm>
#include <cmath>

#include "core/waits.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/backend_signals.h"
#include "game/economy/model/salary_rules.h"
#include "game/economy/salary/salary_service.h"
#include "game/economy/salary/salary_signals.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::economy {
namespace {

constexpr int FirstLevel = 5;
constexpr std::string_view Feature = "salary";

}  // namespace

SalaryController::SalaryController(SignalBus& bus, backend::IGS_SalaryModule& module,
                                   backend::ICharacterController& character,
                                   backend::ITransactionController& transactions, SalaryService& service,
                                   app::IAnalyticsController& analytics)
    : _signalBus(bus),
      _module(module),
      _character(character),
      _transactions(transactions),
      _service(service),
      _analytics(analytics) {
  _signalBus.Subscribe(this, &SalaryController::OnFeatureUnlocked);
  _signalBus.Subscribe<backend::PlayerLoggedOutSignal>({this, &SalaryController::OnLoggedOut});
  // Forget lets the coroutine run on its own, as nobody waits for the refresh.
  _timer->OnTimerComplete += {this, [this] { RefreshDetails().Forget(); }};
  _character.OnSegmentSwitched += {this, [this](const std::string&) { OnSegmentSwitched(); }};
}

void SalaryController::OnSegmentSwitched() {
  // Another instance pays by another table: what is held goes, and the new details are asked for shortly.
  _rewardsDetails.Reset();
  _salaryDetails.reset();
  _timer->SetTimer(1);
}

bool SalaryController::IsInitialized() const {
  // Below FirstLevel there is nothing to load, so a player of level 4 counts as initialized with
  // both members empty.
  return _character.Level() < FirstLevel || (_rewardsDetails && _salaryDetails);
}

Async<bool> SalaryController::InitializeAsync() {
  if (_character.Level() < FirstLevel) co_return true;
  // The table comes from synced data and is set before the wait, so a failed request still leaves
  // it in place. The missing details then keep IsInitialized false.
  _salaryDetails = _service.GenerateResponseFromCachedData();
  const auto answer = co_await _module.GetSalaryDetails(SalaryLeaderboard);
  if (answer.Error) co_return false;
  OnDetails(answer.Data);
  co_return true;
}

Async<> SalaryController::OnFeatureUnlocked(app::FeatureUnlockedSignal signal) {
  // The signal can list several features, and those without the salary are ignored.
  if (std::ranges::find(signal.Features, Feature) == signal.Features.end()) co_return;
  co_await NextFrame();
  co_await InitializeAsync();
}

void SalaryController::OnLoggedOut() {
  _timer->SetTerminate(true);
  _rewardsDetails.Reset();
  _salaryDetails.reset();
}

int SalaryController::CollectableClips() const {
  // IsInitialized alone does not prove that details exist, since it is also true below FirstLevel.
  // The second test guards the dereference.
  return IsInitialized() && _rewardsDetails ? CollectableClipsOf(*_rewardsDetails) : 0;
}

void SalaryController::GetSalaryRewardTable() {
  _salaryDetails = _service.GenerateResponseFromCachedData();
  // The handlers run inside this call, so a screen must subscribe before it asks for the table.
  OnSalaryRewardTableReceived(*_salaryDetails);
}

void SalaryController::GetSalaryRewardDetails(bool useCache) {
  if (useCache && _rewardsDetails) AnnounceDetails();
  _module.GetSalaryDetails(SalaryLeaderboard, {this, &SalaryController::OnDetails},
                           {this, &SalaryController::OnDetailsFailed});
}

Async<> SalaryController::RefreshDetails() {
  // A clip fills while the player is busy elsewhere: the refresh must not block the screen in use and swallow a tap.
  const auto answer = co_await _module.GetSalaryDetails(SalaryLeaderboard);
  if (!answer.Error) OnDetails(answer.Data);
}

void SalaryController::OnDetails(Shared<GetSalaryDetailsResponse> answer) {
  // The record is replaced before any signal goes out, so a listener that reads RewardsDetails
  // gets the new one.
  _rewardsDetails = answer->Rewards;
  _signalBus.Fire(backend::CharacterRankChangedSignal{answer->CurrentRank});
  AnnounceDetails();
  _signalBus.Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Salary_Loaded});
}

void SalaryController::OnDetailsFailed(const backend::GSError& error) {
  // The client's own notice, which handling the error takes away; a closed feature is no news to the player.
  if (error.Code != backend::GSError::Codes::FeatureDisabled) _signalBus.Fire(backend::UnhandledErrorSignal{error});
  OnSalaryDetailsFailed();
}

void SalaryController::AnnounceDetails() {
  // The pointer can be null here when the answer carried no rewards, so listeners have to test it.
  OnSalaryDetailsReceived(_rewardsDetails);
  if (!_rewardsDetails) return;
  const auto& clips = _rewardsDetails->Clips;
  // Clips fill in order, so the number of full ones is also the index of the one that is filling:
  // with 2 full clips it is clips[2].
  const int filling = CollectableClipsOf(*_rewardsDetails);
  // With 4 clips unlocked and all 4 full nothing is filling, and the timer is left alone. The size
  // test protects the index when the list is shorter than the unlocked count.
  if (filling < _rewardsDetails->ClipsUnlockedByPlayer && filling < std::ssize(clips) && clips[filling])
    _timer->SetTimer(std::trunc(clips[filling]->TimeToFill));
}

void SalaryController::CheckBalance() {
  _character.CheckBalance();
}

void SalaryController::ClaimSalary() {
  _module.ClaimSalaryRewards(SalaryLeaderboard, {this, &SalaryController::OnClaimed}, {});
}

void SalaryController::OnClaimed(Shared<ClaimSalaryResponse> answer) {
  // Trimming comes before the event because listeners read the held details again and would
  // otherwise still count the claimed clips.
  if (_rewardsDetails) TrimAfterClaim(*_rewardsDetails, _service.ClipDuration());
  OnClaimSalaryReceived(*answer);
  _analytics.ReportSalaryClaimed();
  // The request lowers the blocker that it raised: a second end here would lower another request's.
  _signalBus.Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Salary_Collected});
  _transactions.ShowAndDisposeCachedRewards(true);
}

void SalaryController::Lock(int clips, int cost) {
  // No freeze is sent until the transaction controller answers. The lambda copies the clip count,
  // because this call's arguments may be gone by then.
  _transactions.PreProcessTransaction(
      {items::Currencies::Sparks, cost},
      {this, [this, clips](backend::ITransactionController::Permission permission) { SendFreeze(clips, permission); }});
}

void SalaryController::SendFreeze(int clips, backend::ITransactionController::Permission permission) {
  // Without a permission the purchase ends here, with no request and no signal to close the popup.
  if (!permission) return;
  _module.FreezeSalary(
      *permission, clips, SalaryLeaderboard, {this, &SalaryController::OnFrozen},
      {this, [this](backend::GSError error) { _signalBus.Fire(ui::NoticePopupSignal::FromError(std::move(error))); }});
}

void SalaryController::OnFrozen() {
  _signalBus.Fire(CloseSalaryFreezePopupSignal{});
  _signalBus.Fire(ui::NoticePopupSignal::Info("Notices/salary-locked-successful"));
  // Raising the table event makes an open salary screen rebuild its rows and ask for fresh
  // details, which is how the new freeze gets drawn.
  GetSalaryRewardTable();
  CheckBalance();
}

}  // namespace corvane::economy
