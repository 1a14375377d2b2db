/*
 * Holds one character message from the backend, along with its squads, inventory and timers.
 * Whether a field is optional matters to `Character::Update`, which keeps its old value for an
 * absent optional but takes plain numbers as they are.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "core/shared.h"
#include "game/backend/model/gs_balance.h"
#include "game/backend/model/pending_reservation.h"
#include "game/challenges/model/leaderboard_history.h"
#include "game/guards/model/squad.h"
#include "game/items/model/drop_counter.h"
#include "game/items/model/inventory_data.h"
#include "game/social/model/team.h"

namespace corvane::backend {

struct DefensiveSquads {
  static void Describe(Fields<DefensiveSquads>& f);

  /// The squad that defends in the arena.
  std::optional<int> ArenaLeaderboard;
};

// The value type of `SourceTimers`, where each entry has a string key.
struct GsTimer {
  static void Describe(Fields<GsTimer>& f);

  std::int64_t LastUse = 0;
  int Uses = 0;
};

/// The character as the backend sends it.
struct CharacterData {
  static void Describe(Fields<CharacterData>& f);

  std::int64_t CreatedDate = 0;
  std::string Instance;
  std::optional<std::int64_t> LastPlayDate;
  // Copied without a presence check, so a record left at its default sets the character's level to
  // 0.
  std::int64_t Level = 0;
  int XpToNextLevel = 0;
  std::optional<social::Team> Team;
  std::optional<int> ClipsTotal;
  std::optional<int> AvailableSquadsCount;
  std::optional<int> MaxUnitPerSquad;
  std::optional<GSBalance> Balances;
  OrderedMap<std::string, GsTimer> SourceTimers;
  // Has no optional wrapper: an empty name means that none was given, and the character keeps its
  // own.
  std::string Name;
  std::optional<challenges::LeaderboardHistory> LeaderboardHistory;
  std::vector<Shared<guards::Squad>> TemplateSquads;
  std::vector<Shared<guards::Squad>> BattleSquads;
  std::optional<backend::DefensiveSquads> DefensiveSquads;
  std::optional<items::InventoryData> InventoryData;
  std::optional<backend::Reservation> Reservation;
  // Replaces the character's counters as a whole, so an empty set clears them.
  items::DropCounters DropTableGroupCounter;
};

}  // namespace corvane::backend
