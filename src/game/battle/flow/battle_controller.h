#pragma once

#include <utility>

#include "core/container.h"
#include "core/owned.h"
#include "core/signal_bus.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/backend/model/gs_error.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

class IBattlePlaybackController;
class IBattleResourceHandler;
class IBattleStage;

/// The one `IBattleController`; a service. Its file holds reserving and confirming; battle_controller_loading.cpp
/// the records, and battle_controller_preview.cpp the opponent on the formation grid.
class BattleController final : public Object, public IBattleController {
 public:
  BattleController(SignalBus& signalBus, backend::IGS_BattleModule& battleModule, backend::IGS_SquadModule& squadModule,
                   IBattleResourceHandler& resources, IBattlePlaybackController& playback, IBattleStage& stage,
                   backend::ICharacterController& character, tutorial::IFTUEController& tutorial,
                   app::IAnalyticsController& analytics, Lazy<app::IStateMachineController> screens);

  bool IsReplayBattle() const override { return _isReplayBattle; }
  Shared<ReservationData> BattleReservationData() const override { return _reservation; }
  Shared<battle::ChallengeData> ChallengeData() const override { return _challenge; }
  Shared<battle::BattleData> BattleData() const override { return _record; }
  void SetBattleReservationData(Shared<ReservationData> reservation) override;

  bool ChallengePlayer(Shared<battle::ChallengeData> challengeData) override;
  void ChallengePibs(Shared<battle::ChallengeData> challengeData) override { _challenge = std::move(challengeData); }
  Async<OpponentPreview> PopulateDefenderGrid(Ref<FormationGrid> grid, std::string typeOfBattle) override;

  void ConfirmBattle(Callback<void(bool)> onSuccess) override { Confirm(std::move(onSuccess)).Forget(); }
  std::optional<backend::GSError> ConfirmFailure() const override { return _confirmFailure; }
  void QuickBattle() override;
  void CancelBattle() override;
  void UnloadBattle() override;

  void Replay() override;
  void LoadBattleData() override { LoadBattleAsync().Forget(); }
  void LoadBattle(const BattleSummary& summary, Callback<void()> onFailure) override;
  void LoadBattleByReservationId(const std::string& id) override;
  void OnGetBattleResponseReceived(Shared<GetBattleResponse> response) override;
  void LoadTutorialBattle(Shared<guards::Squad> squad, const std::string& id) override;
  void StartDebugBattle(const std::string& battle) override;
  void CacheGuards() override;

 private:
  void OnReserved(Shared<RequestBattleResponse> response);
  void OnReservationExpired();
  void OnRequestError(backend::GSError error);
  bool MayConfirm() const;
  Async<> Confirm(Callback<void(bool)> onSuccess);
  void OnQuickBattle(Shared<ConfirmBattleStartResponse> response);
  void StopCountdown();

  /// False, after the notice, when there is no record to take. The record keeps its own id.
  bool TakeRecord(Shared<battle::BattleData> record);
  void TakeStars(const backend::GSResponse& response);
  void FetchBattle(const std::string& id, Callback<void()> onFailure = {});
  void OnFetchFailed(const backend::GSError& error, const Callback<void()>& onFailure);
  Async<> LoadBattleAsync();
  /// Reads "Battles/" + `battle` and plays it; the tutorial's record takes its name as its id, and `squad`.
  Async<> LoadDebugBattle(std::string battle, bool isTutorial, Shared<guards::Squad> squad);
  void PlaybackControllerOnPlaybackCompleted() { AssignOutcomeObject(_starsAwarded); }
  void AssignOutcomeObject(const Shared<quests::IStarsAwarded>& stars);

  Async<Shared<GetOpponentBattleSquadResponse>> FetchOpponent();
  void RecordOpponent(const guards::Squad::Battle& squad);

  void ReportBlocker(ui::BlockerSource source, ui::BlockerStatus status);
  /// Shows the term; closing the notice leads to the lounge.
  /// A failure of the backend's, after which the player goes back to the lounge.
  void NoticeThenLounge(const std::string& term);
  void ReportUnreadableRecord();
  /// False while another packaged record is being read; the caller clears `_isDeserializing` when done.
  bool BeginDeserializing() { return !std::exchange(_isDeserializing, true); }

  SignalBus& _signalBus;
  backend::IGS_BattleModule& _battleModule;
  backend::IGS_SquadModule& _squadModule;
  IBattleResourceHandler& _resources;
  IBattlePlaybackController& _playback;
  IBattleStage& _stage;
  backend::ICharacterController& _character;
  tutorial::IFTUEController& _tutorial;
  app::IAnalyticsController& _analytics;
  Lazy<app::IStateMachineController> _screens;

  /// Runs only for an arena reservation.
  Owned<ui::KelmarTimer> _countdown;
  /// A reservation, a confirmation or the load that follows it is under way.
  bool _requestingBattle = false;
  /// A packaged record is being read.
  bool _isDeserializing = false;
  std::optional<backend::GSError> _confirmFailure;
  bool _isReplayBattle = false;
  std::string _activeBattleId;
  Shared<ReservationData> _reservation;
  Shared<battle::ChallengeData> _challenge;
  Shared<battle::BattleData> _record;
  Shared<quests::IStarsAwarded> _starsAwarded;
};

}  // namespace corvane::battle
