/*
 * Lists, for each battle response, the keys of its payload and the members that hold them. Each
 * Describe first includes the fields of the GSResponse base and then adds its own, so the common
 * part of an answer is declared in one place. Without the Base call the inherited fields would be
 * left out of the description.
 */
#include "game/battle/flow/model/battle_responses.h"

#include "core/fields.h"

namespace corvane::battle {

void RequestBattleResponse::Describe(Fields<RequestBattleResponse>& f) {
  f.Base<backend::GSResponse>();
  f("reservationData", &RequestBattleResponse::ReservationData);
}

void AcceptChallengeResponse::Describe(Fields<AcceptChallengeResponse>& f) {
  f.Base<backend::GSResponse>();
  f("reservationData", &AcceptChallengeResponse::ReservationData);
}

void GetOpponentBattleSquadResponse::Describe(Fields<GetOpponentBattleSquadResponse>& f) {
  f.Base<backend::GSResponse>();
  // The one key here written with a hyphen; the others are camel case.
  f("defensive-squad", &GetOpponentBattleSquadResponse::DefensiveSquad);
}

void ConfirmBattleStartResponse::Describe(Fields<ConfirmBattleStartResponse>& f) {
  f.Base<backend::GSResponse>();
  f("winningTeam", &ConfirmBattleStartResponse::WinningTeam);
  f("battleId", &ConfirmBattleStartResponse::BattleID);
  // The key says JSON, but the member is a typed, shared BattleData, described by its own type.
  f("battleJSON", &ConfirmBattleStartResponse::BattleData);
  f("attackerAverage", &ConfirmBattleStartResponse::AttackerAverage);
  f("defenderAverage", &ConfirmBattleStartResponse::DefenderAverage);
  f("maxRoundsReached", &ConfirmBattleStartResponse::MaxRoundsReached);
}

void GetBattleResponse::Describe(Fields<GetBattleResponse>& f) {
  f.Base<backend::GSResponse>();
  f("battle", &GetBattleResponse::Battle);
}

void GetBattleSummaryListResponse::Describe(Fields<GetBattleSummaryListResponse>& f) {
  f.Base<backend::GSResponse>();
  f("battleSummaryList", &GetBattleSummaryListResponse::BattleSummaryList);
}

void GetGridResponse::Describe(Fields<GetGridResponse>& f) {
  f.Base<backend::GSResponse>();
  f("grid", &GetGridResponse::Grid);
}

void GetGridForPilotResponse::Describe(Fields<GetGridForPilotResponse>& f) {
  f.Base<backend::GSResponse>();
  // The key names a list of maps, not a flat list of tiles; see the member's type.
  f("validLocations", &GetGridForPilotResponse::ValidLocations);
}

}  // namespace corvane::battle
