#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/id.h"
#include "game/battle/flow/model/battle_diagnostics.h"
#include "game/battle/flow/model/turn.h"
#include "game/battle/flow/model/unit_info.h"
#include "game/guards/model/squad.h"

namespace corvane::battle {

struct BattleSetUpData {
  static void Describe(Fields<BattleSetUpData>& f);

  /// The `GridID` of a `GridInfo`.
  int AttackerGrid = 0;
  int DefenderGrid = 0;
  Shared<guards::Squad> AttackingSquad;
  Shared<guards::Squad> DefendingSquad;
  std::vector<std::string> UsedStates;
};

struct Round {
  static void Describe(Fields<Round>& f);

  std::vector<UnitInfo> AttackerUnitsInfo;
  std::vector<UnitInfo> DefenderUnitsInfo;
  /// In play order; there may be none.
  std::vector<Turn> Turns;
};

/// The reservation that a battle was fought under. The live one is `ReservationData`.
struct Reservation {
  static void Describe(Fields<Reservation>& f);

  std::string PlayerId;
  std::string OpponentId;
  int MapId = 0;
  int BattleModeId = 0;
  std::optional<ReservationDebugData> DebugData;
};

/// The backend's bookkeeping of a battle's run: carried, not interpreted.
struct OperationData {
  static void Describe(Fields<OperationData>& f);

  struct Participant {
    static void Describe(Fields<Participant>& f);

    std::vector<UnitInfo> UnitDetails;
    int ActiveUnits = 0;
  };

  struct Squads {
    static void Describe(Fields<Squads>& f);

    Participant Attacker;
    Participant Defender;
  };

  struct Rounds {
    static void Describe(Fields<Rounds>& f);

    int RoundCount = 0;
  };

  struct Turns {
    static void Describe(Fields<Turns>& f);

    int TurnCount = 0;
  };

  int TurnsPerRound = 0;
  Squads SquadDetails;
  Rounds RoundData;
  Turns TurnData;
  int LastRoundTakenByTeam = 0;
};

/// A finished battle as the backend computed it. Held as `Shared<BattleData>`.
/// Throughout, a unit is addressed by its team and its position in that squad's list of units.
struct BattleData {
  static void Describe(Fields<BattleData>& f);

  static constexpr int AttackingTeam = 0;
  static constexpr int DefendingTeam = 1;

  std::optional<backend::Id> Id;
  std::string BattleID;
  bool MaxRoundsReached = false;
  std::vector<Round> Rounds;
  int BattleState = 0;
  int WinningTeam = 0;
  battle::BattleSetUpData BattleSetUpData;
  std::optional<DebugBattleData> DebugData;
  std::optional<battle::Reservation> Reservation;
  std::optional<std::int64_t> ExpiryDate;
  std::optional<std::int64_t> CreatedAt;
  std::optional<battle::OperationData> OperationData;
};

}  // namespace corvane::battle
