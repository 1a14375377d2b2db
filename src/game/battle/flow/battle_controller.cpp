/*
 * Takes a battle from challenge to result. `ChallengePlayer` asks the backend for a reservation,
 * and `OnReserved` stores it, starts the expiry countdown and opens the formation screen. From
 * there `Confirm` trades the reservation for a battle record and plays it, `QuickBattle` goes
 * straight to the outcome, and `CancelBattle` gives the reservation up. `_requestingBattle` spans
 * these steps and turns away a second request, so a path that ends early has to clear it.
 */
#include "game/battle/flow/battle_controller.h"

#include "core/log.h"
#include "core/time.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/i_view_controller.h"
#include "game/app/view_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/modules/i_battle_module.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/kelmar_timer.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::battle {
namespace {

using app::ChangeViewSignal;
using app::States;
using ui::BlockerSource;
using ui::BlockerStatus;
using ui::NoticePopupSignal;

constexpr Logger BattleLogger("BATTLE: ");

/// The term that says why this challenge cannot be sent; null when it can.
const char* FindFault(const Shared<ChallengeData>& challenge, const std::string& playerId) {
  // The null check comes first because the ids are read through the pointer. A player "p7" who
  // challenges defender "p7" passes this line and gets the self-challenge term from the next.
  if (!challenge || challenge->Attacker.PlayerId.empty() || challenge->Defender.PlayerId.empty())
    return "Errors/challengeError";
  return challenge->Defender.PlayerId == playerId ? "Errors/challengeSelf" : nullptr;
}

}  // namespace

BattleController::BattleController(SignalBus& signalBus, backend::IGS_BattleModule& battleModule,
                                   backend::IGS_SquadModule& squadModule, IBattleResourceHandler& resources,
                                   IBattlePlaybackController& playback, IBattleStage& stage,
                                   backend::ICharacterController& character, tutorial::IFTUEController& tutorial,
                                   app::IAnalyticsController& analytics, Lazy<app::IStateMachineController> screens)
    : _signalBus(signalBus),
      _battleModule(battleModule),
      _squadModule(squadModule),
      _resources(resources),
      _playback(playback),
      _stage(stage),
      _character(character),
      _tutorial(tutorial),
      _analytics(analytics),
      _screens(std::move(screens)),
      _countdown(MakeOwned<ui::KelmarTimer>()) {
  // These two events arrive without a call from outside: the first ends an unused reservation, the
  // second shows the outcome once playback is over.
  _countdown->OnTimerComplete += {this, &BattleController::OnReservationExpired};
  _playback.OnPlaybackCompleted += {this, &BattleController::PlaybackControllerOnPlaybackCompleted};
}

void BattleController::SetBattleReservationData(Shared<ReservationData> reservation) {
  // The countdown belongs to the reservation being replaced; left running, it could report the new
  // one as expired.
  StopCountdown();
  _reservation = std::move(reservation);
}

void BattleController::StopCountdown() {
  _countdown->SetTerminate(true);
}

bool BattleController::ChallengePlayer(Shared<battle::ChallengeData> challengeData) {
  if (_requestingBattle) return false;
  // The old reservation goes before the new challenge is checked, so even a rejected challenge
  // leaves none to confirm.
  SetBattleReservationData({});
  if (const char* fault = FindFault(challengeData, _character.Id())) {
    _challenge.Reset();
    _signalBus.Fire(NoticePopupSignal::Info(fault));
    return false;
  }

  _challenge = challengeData;
  // Set before the request goes out, so a second tap returns false instead of reserving twice.
  // `OnReserved` or `OnRequestError` clears it.
  _requestingBattle = true;
  _battleModule.RequestBattle(challengeData->Defender.PlayerId, challengeData->Defender.Rank,
                              {this, &BattleController::OnReserved}, {this, &BattleController::OnRequestError});
  return true;
}

void BattleController::OnReserved(Shared<RequestBattleResponse> response) {
  _requestingBattle = false;
  if (!response->ReservationData) return NoticeThenLounge("Errors/invalid-reservation");

  _countdown->SetTimer(Time::Now(), FromUnixMilliseconds(response->ReservationData->ExpireAt));
  // Assigned directly, because `SetBattleReservationData` would stop the countdown started just
  // above.
  _reservation = response->ReservationData;
  _signalBus.Fire(ChangeViewSignal{States::Formation, std::string(FormationKind::Arena)});
  ReportBlocker(BlockerSource::Backend, BlockerStatus::Complete);
}

void BattleController::OnReservationExpired() {
  // The reservation may already have been given up by the time the timer completes; then there is
  // nothing to tell the player.
  if (_reservation) NoticeThenLounge("Errors/reservation-expired");
}

void BattleController::OnRequestError(backend::GSError error) {
  // Also stops the countdown, so the player does not get an expiry notice on top of this error.
  SetBattleReservationData({});
  _challenge.Reset();
  _requestingBattle = false;
  _signalBus.Fire(NoticePopupSignal::FromError(std::move(error)));
  ReportBlocker(BlockerSource::Backend, BlockerStatus::Failed);
  // A rematch asks from the battle screen, which it has emptied already: the player goes back to the arena, where the
  // challenge came from, rather than stay before a battlefield with nothing on it.
  if (const Ref<app::IStateMachineController> screens = _screens.TryGet();
      screens && screens->CurrentState() == States::Battle) {
    _signalBus.Fire(ChangeViewSignal{.State = States::Arena, .Force = true});
  }
}

bool BattleController::MayConfirm() const {
  if (!_reservation) BattleLogger.Error("There is no reservation to confirm");
  return _reservation && !_requestingBattle;
}

Async<> BattleController::Confirm(Callback<void(bool)> onSuccess) {
  if (_requestingBattle) co_return;
  // Cleared on each attempt, so that after `onSuccess(false)` an empty `ConfirmFailure` means
  // there was no reservation or the record was unreadable, not that the backend refused.
  _confirmFailure.reset();
  if (!MayConfirm()) co_return onSuccess(false);
  _requestingBattle = true;
  _isReplayBattle = false;

  const auto answer = co_await _battleModule.ConfirmBattleStart(_reservation->ReservationID);
  // Stored before `onSuccess` runs, so the callback can already read it through `ConfirmFailure`.
  _confirmFailure = answer.Error;
  if (answer.Error) {
    OnRequestError(*answer.Error);
    co_return onSuccess(false);
  }

  const ConfirmBattleStartResponse& response = *answer.Data;
  _activeBattleId = response.BattleID;
  // On failure this has shown the notice and cleared `_requestingBattle`. On success the flag
  // stays set until `LoadBattleAsync` has started playback.
  const bool isReadable = TakeRecord(response.BattleData);
  onSuccess(isReadable);
  if (!isReadable) co_return;
  _record->BattleID = _activeBattleId;

  // `TakeStars` overwrites only with stars that are present, so without this reset a battle that
  // awards none would show those of the previous one.
  _starsAwarded.Reset();
  TakeStars(response);
  _analytics.ReportConfirmBattleReservation(response.BattleID, *_record, _starsAwarded.Get());
  // Both averages are taken or neither: with 71 for the attacker and 0 for the defender, the
  // challenge keeps the two values it had.
  if (_challenge && response.AttackerAverage != 0 && response.DefenderAverage != 0) {
    _challenge->Attacker.Average = response.AttackerAverage;
    _challenge->Defender.Average = response.DefenderAverage;
  }
  // Returns as soon as the load is started; the outcome follows from the playback's completion
  // event.
  Replay();
}

void BattleController::QuickBattle() {
  if (!MayConfirm()) return;
  _requestingBattle = true;
  _battleModule.ConfirmBattleStart(_reservation->ReservationID, {this, &BattleController::OnQuickBattle},
                                   {this, &BattleController::OnRequestError});
}

void BattleController::OnQuickBattle(Shared<ConfirmBattleStartResponse> response) {
  _activeBattleId = response->BattleID;
  _analytics.ReportQuickBattle(_activeBattleId);
  _requestingBattle = false;
  // Stopped before the record is checked, so the reservation cannot expire under the notice for an
  // unreadable one.
  StopCountdown();
  if (!TakeRecord(response->BattleData)) return;
  _starsAwarded.Reset();
  _record->BattleID = _activeBattleId;
  // The stars go directly to the outcome while `_starsAwarded` stays empty, so replaying this
  // battle afterwards does not show them as awarded again.
  AssignOutcomeObject(response->QuestStarsAwarded);
}

void BattleController::CancelBattle() {
  if (!_reservation || _reservation->ReservationID.empty()) return;

  // Runs on success and on failure alike, so a refused cancellation still frees the player
  // locally. The captured reservation guards against a late answer: if A is cancelled and B is
  // reserved before the reply, B and its loaded resources stay.
  const auto release = [this, cancelled = _reservation] {
    if (_reservation && _reservation != cancelled) return;
    SetBattleReservationData({});
    _resources.UnloadBattle();
  };
  const auto onCancelled = [this, release] {
    _analytics.ReportOnCancelBattleReservation();
    release();
  };
  _battleModule.CancelBattleReservation(_reservation->ReservationID, {this, onCancelled}, {this, release});
}

void BattleController::UnloadBattle() {
  // The record and the challenge are kept; only the reservation, the request flag, the stars and
  // the active id are dropped.
  SetBattleReservationData({});
  _requestingBattle = false;
  _starsAwarded.Reset();
  _activeBattleId.clear();
}

void BattleController::CacheGuards() {
  _resources.CacheGuards();
}

void BattleController::ReportBlocker(BlockerSource source, BlockerStatus status) {
  _signalBus.Fire(ui::BlockerSignal{.Source = source, .Status = status, .Caller = "BattleController"});
}

void BattleController::NoticeThenLounge(const std::string& term) {
  const auto leave = [this] { _signalBus.Fire(ChangeViewSignal{.State = States::Lounge, .Force = true}); };
  _signalBus.Fire(NoticePopupSignal::OneButton({}, term, {}, {this, leave}));
  // The blocker ends at once, while the change to the lounge waits until the notice is closed.
  ReportBlocker(BlockerSource::Backend, BlockerStatus::Failed);
}

void BattleController::ReportUnreadableRecord() {
  _requestingBattle = false;
  // The countdown runs on under the notice, and the failure is told once the player has read it.
  const auto leave = [this] {
    StopCountdown();
    ReportBlocker(BlockerSource::Device, BlockerStatus::Failed);
    _signalBus.Fire(ChangeViewSignal{.State = States::Lounge});
  };
  _signalBus.Fire(NoticePopupSignal::OneButton({}, "Errors/battleJsonDeserialize", {}, {this, leave}));
}

}  // namespace corvane::battle
