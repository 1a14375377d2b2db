/*
 * Typed answers to the battle requests, all built on GSResponse, which holds what they have in
 * common. A response with a payload adds members and a Describe naming them; one without is an
 * empty subtype. Larger records are held through Shared, while lists and the optional squad are
 * held by value.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/battle/flow/model/battle_data.h"
#include "game/battle/flow/model/battle_summary.h"
#include "game/battle/flow/model/grid_info.h"
#include "game/battle/flow/model/reservation_data.h"
#include "game/guards/model/squad.h"

namespace corvane::battle {

// The answers about reserving, fighting and looking up battles.

struct RequestBattleResponse : backend::GSResponse {
  static void Describe(Fields<RequestBattleResponse>& f);

  // The type is qualified because the member has the same name and would hide it inside the
  // struct.
  Shared<battle::ReservationData> ReservationData;
};

struct AcceptChallengeResponse : backend::GSResponse {
  static void Describe(Fields<AcceptChallengeResponse>& f);

  Shared<battle::ReservationData> ReservationData;
};

struct GetOpponentBattleSquadResponse : backend::GSResponse {
  static void Describe(Fields<GetOpponentBattleSquadResponse>& f);

  std::optional<guards::Squad::Battle> DefensiveSquad;
};

struct ConfirmBattleStartResponse : backend::GSResponse {
  static void Describe(Fields<ConfirmBattleStartResponse>& f);

  int WinningTeam = 0;
  std::string BattleID;
  Shared<battle::BattleData> BattleData;
  float AttackerAverage = 0;
  float DefenderAverage = 0;
  // Three states: reached, not reached, and not stated. Testing the optional itself only tells
  // whether a value is present.
  std::optional<bool> MaxRoundsReached;
};

struct GetBattleResponse : backend::GSResponse {
  static void Describe(Fields<GetBattleResponse>& f);

  Shared<battle::BattleData> Battle;
};

struct GetBattleSummaryListResponse : backend::GSResponse {
  static void Describe(Fields<GetBattleSummaryListResponse>& f);

  std::vector<BattleSummary> BattleSummaryList;
};

struct GetGridResponse : backend::GSResponse {
  static void Describe(Fields<GetGridResponse>& f);

  Shared<GridInfo> Grid;
};

struct GetGridForPilotResponse : backend::GSResponse {
  static void Describe(Fields<GetGridForPilotResponse>& f);

  // Each list element maps a text key to the tiles listed under it, so reaching a tile takes three
  // steps: element, key, index.
  std::vector<OrderedMap<std::string, std::vector<TileInfo>>> ValidLocations;
};

// These four add nothing to GSResponse but remain distinct types, so templates and overloads can
// tell the answers apart.
struct CancelBattleReservationResponse : backend::GSResponse {};
struct ClientDoneWithBattleResponse : backend::GSResponse {};
struct GetBattleRoundResponse : backend::GSResponse {};
struct GetBattleRoundTurnResponse : backend::GSResponse {};

}  // namespace corvane::battle
