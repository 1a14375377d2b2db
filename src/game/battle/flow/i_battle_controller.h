#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/callback.h"
#include "core/ref.h"
#include "core/shared.h"
#include "game/backend/model/gs_error.h"
#include "game/battle/flow/model/battle_responses.h"
#include "game/battle/flow/model/challenge_data.h"

namespace corvane::battle {

class FormationGrid;
class GuardObject;

/// Why the formation screen is shown: the `std::string` data of its `ChangeViewSignal`.
namespace FormationKind {
inline constexpr const char* Arena = "Battle";
inline constexpr const char* Quest = "QuestMission";
inline constexpr const char* CalendarChallenge = "CalendarChallengeMission";
inline constexpr const char* Challenge = "ChallengeMission";
/// Arranging the squad without a battle.
inline constexpr const char* Arranging = "Formation";
/// Set by the screen itself: the opponent is the packaged one.
inline constexpr const char* Tutorial = "tutorial";
}  // namespace FormationKind

/// The opponent as it stands on the formation grid.
struct OpponentPreview {
  /// None when there is nothing to show.
  std::optional<guards::Squad::Battle> Squad;
  std::vector<Ref<GuardObject>> Guards;
  /// The squad could not be had, and the player has been told.
  bool Failed = false;
};

/// Carries a battle from the decision to fight to its outcome. To start one of its own, an area reserves it and then:
///
///   battles->SetBattleReservationData(reservation);   // with its client fields filled in
///   bus->Fire(ChangeViewSignal{States::Formation, std::string(FormationKind::Quest)});
///
/// When the replay ends, `OutcomePopupSignal` is fired.
class IBattleController {
 public:
  virtual ~IBattleController() = default;

  /// A past or a packaged battle is shown.
  virtual bool IsReplayBattle() const = 0;
  /// These three may be empty. The last two stay after the outcome, until the next battle replaces them.
  virtual Shared<ReservationData> BattleReservationData() const = 0;
  virtual Shared<battle::ChallengeData> ChallengeData() const = 0;
  virtual Shared<battle::BattleData> BattleData() const = 0;
  /// Ends the countdown of the arena reservation that it replaces.
  virtual void SetBattleReservationData(Shared<ReservationData> reservation) = 0;

  /// Reserves an arena battle and opens the formation screen. False when no request was sent.
  virtual bool ChallengePlayer(Shared<battle::ChallengeData> challengeData) = 0;
  /// Only records who fights whom.
  virtual void ChallengePibs(Shared<battle::ChallengeData> challengeData) = 0;
  /// Stands the reserved opponent's guards on the grid. `typeOfBattle` is a `FormationKind`.
  virtual Async<OpponentPreview> PopulateDefenderGrid(Ref<FormationGrid> grid, std::string typeOfBattle) = 0;

  /// Confirms the reservation and plays the battle. `onSuccess` hears the answer before the battle loads.
  virtual void ConfirmBattle(Callback<void(bool)> onSuccess) = 0;
  /// Why the backend refused the last confirmation, while no later one has been sent.
  virtual std::optional<backend::GSError> ConfirmFailure() const = 0;
  /// Confirms the reservation and goes straight to the outcome.
  virtual void QuickBattle() = 0;
  /// Tells the backend that the reservation is not needed.
  virtual void CancelBattle() = 0;
  /// Forgets the reservation and the state of the battle.
  virtual void UnloadBattle() = 0;

  /// Plays the held record again.
  virtual void Replay() = 0;
  virtual void LoadBattleData() = 0;
  /// Replays a battle of the arena's list. When its record cannot be had, the player is told, and `onFailure` runs.
  virtual void LoadBattle(const BattleSummary& summary, Callback<void()> onFailure) = 0;
  /// Fetches a battle by its id and plays it.
  virtual void LoadBattleByReservationId(const std::string& id) = 0;
  virtual void OnGetBattleResponseReceived(Shared<GetBattleResponse> response) = 0;
  /// Plays the packaged record assets/Battles/<id>.json; `squad`, if any, takes the attackers' place.
  virtual void LoadTutorialBattle(Shared<guards::Squad> squad, const std::string& id) = 0;
  virtual void StartDebugBattle(const std::string& battle) = 0;

  /// Gives the battle's guard models back to their pool.
  virtual void CacheGuards() = 0;
};

}  // namespace corvane::battle
