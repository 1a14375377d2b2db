// The opponent on the formation grid.
#include "core/scope_exit.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/modules/i_squad_module.h"
#include "game/backend/opponent_squad_cache.h"
#include "game/battle/flow/battle_controller.h"
#include "game/battle/flow/formation/formation_grid.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/playback/battle_guard_click_receiver.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/data/assets/packaged_records.h"

namespace corvane::battle {
namespace {

using Cache = backend::GetOpponentBattleSquadResponseCache;

/// A quest is known by its line and its place in it, a challenge by its id. An arena reservation has neither, and so is
/// never the same: a player may change their squad at any time.
bool IsSameOpponent(const ReservationData& held, const Shared<ReservationData>& cached) {
  // With nothing cached no opponent counts as the same, and FetchOpponent then drops the cached
  // response.
  if (!cached) return false;
  // An unset IsQuestChallenge takes this branch just as false does. The id must be set, because
  // two empty ids would compare equal.
  if (held.IsQuestChallenge != true) return held.ChallengeId && held.ChallengeId == cached->ChallengeId;
  return cached->IsQuestChallenge == true && held.QuestId && held.QuestId == cached->QuestId && held.QuestLineId &&
         held.QuestLineId == cached->QuestLineId;
}

// Gives 0 both for an empty slot and for an item without an id.
int ItemIdOf(const guards::Unit::Slot& slot) {
  return slot ? slot->Id.value_or(0) : 0;
}

void ReportChallenge(app::IAnalyticsController& analytics, const ReservationData& reservation) {
  const int id = reservation.ChallengeId.value_or(0);
  if (reservation.IsCalendarChallenge.has_value() && reservation.ChallengeId) analytics.ReportChallengeBattle(id);
  // A quest battle without a line id gets no quest report. The challenge id passed along is 0 when
  // the reservation has none.
  if (reservation.IsQuestChallenge == true && reservation.QuestLineId)
    analytics.ReportQuestBattle(id, *reservation.QuestLineId);
  if (reservation.IsQuestChallenge == false) analytics.ReportChallengeBattle(id);
}

}  // namespace

// Takes the squad from the packaged record in the tutorial and from the backend for a reservation.
// An empty preview means there is nothing to show, while Failed means that a squad was expected
// and no response came. Without a grid the squad is still recorded and returned, but no guards are
// loaded.
Async<OpponentPreview> BattleController::PopulateDefenderGrid(Ref<FormationGrid> grid, std::string typeOfBattle) {
  Shared<GetOpponentBattleSquadResponse> response;
  if (typeOfBattle == FormationKind::Tutorial) {
    if (!BeginDeserializing()) co_return {};
    // Made only after BeginDeserializing has agreed, so a refused call leaves the flag of the
    // running one alone. It clears the flag at the end of this block, before any guard loads.
    const ScopeExit done([this] { _isDeserializing = false; });
    Cache::Get().LastReservationData = _reservation;
    response = data::ReadPackagedRecord<GetOpponentBattleSquadResponse>("tutorial_opponent");
    if (!response) ReportUnreadableRecord();
  } else if (_reservation && !_reservation->ReservationID.empty()) {
    response = co_await FetchOpponent();
  } else {
    co_return {};
  }
  // The response is null after an unreadable record, a request error or a reservation that changed
  // during the request.
  if (!response) co_return {.Failed = true};
  if (!response->DefensiveSquad) co_return {};

  OpponentPreview preview{.Squad = response->DefensiveSquad};
  // Done before the guards load, so the reports and the challenge data do not depend on how many
  // of them arrive.
  RecordOpponent(*preview.Squad);
  for (const Shared<guards::Unit>& unit : preview.Squad->Units) {
    if (!grid || !unit || !unit->IsPlaced()) continue;
    const Ref<Tile> tile = grid->DefenderAt(unit->Locations.begin()->second);
    if (!tile) continue;
    // Guards load one after another. One that fails is skipped before its tile is given the unit,
    // so the tile does not claim a defender that has no guard.
    const Ref<GuardObject> guard = co_await _resources.GetGuardObjectAsync(unit, tile->Node());
    if (!guard) continue;

    tile->SetDefenderUnit(unit);
    guard->Node().SetActive(false);
    guard->SetTeam(TakingTeam::Enemy);
    BattleGuardClickReceiver::Attach(*guard, unit, tile, TakingTeam::Enemy);
    _analytics.ReportGuardReadyInFormation("Defender", guard->Name());
    preview.Guards.push_back(guard);
  }
  // The whole squad appears at once.
  for (const Ref<GuardObject>& guard : preview.Guards) guard->Node().SetActive(true);
  co_return preview;
}

Async<Shared<GetOpponentBattleSquadResponse>> BattleController::FetchOpponent() {
  // The local copy keeps this reservation alive across the request and lets the answer be matched
  // to it afterwards.
  const Shared<ReservationData> reservation = _reservation;
  // Another opponent's response is dropped before the request, so it cannot outlive a failed one.
  // For the same opponent the cached response stays if the request fails.
  if (!IsSameOpponent(*reservation, Cache::Get().LastReservationData)) Cache::Get().LastResponse.Reset();
  Cache::Get().LastReservationData = reservation;

  const auto answer = co_await _squadModule.GetOpponentBattleSquad(reservation->ReservationID);
  // Compares the objects, not their ids. An answer to a replaced reservation is discarded before
  // its error is reported or its data reaches the cache.
  if (reservation != _reservation) co_return nullptr;
  if (answer.Error) {
    OnRequestError(*answer.Error);
    co_return nullptr;
  }
  co_return Cache::Get().LastResponse = answer.Data;
}

// Only a squad with IsPIBS set to true gets challenge data. For others the reservation is reported
// and _challenge stays as it was.
void BattleController::RecordOpponent(const guards::Squad::Battle& squad) {
  if (squad.IsPIBS != true) {
    if (_reservation) _analytics.ReportBattleReservation(_reservation->ReservationID);
    return;
  }
  if (_reservation) ReportChallenge(_analytics, *_reservation);

  challenges::Position attacker = _character.LeaderboardPostion();
  // An empty PlayerId marks a missing leaderboard entry, so the attacker is put together from the
  // character, whose name serves for both name fields.
  if (attacker.PlayerId.empty()) {
    attacker = {.PlayerId = _character.Id(),
                .Name = _character.Name(),
                .UserName = _character.Name(),
                .Pilot = _character.PilotId(),
                .Guard = _character.GuardId()};
  }
  challenges::Position defender{.Name = squad.SquadName, .UserName = squad.SquadName};
  // The first unit stands for the whole squad. If it is missing, the defender's guard and pilot
  // keep their defaults.
  if (!squad.Units.empty() && squad.Units.front()) {
    defender.Guard = ItemIdOf(squad.Units.front()->Guard);
    defender.Pilot = ItemIdOf(squad.Units.front()->Pilot);
  }
  _challenge = Share(battle::ChallengeData{.Attacker = attacker, .Defender = defender, .IsPIBS = true});
}

}  // namespace corvane::battle
