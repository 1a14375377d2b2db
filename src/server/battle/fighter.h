#pragma once

// What the resolver is given. docs/battle.md explains what each figure does.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/battle/flow/model/action_ids.h"
#include "game/guards/model/guard_table.h"
#include "game/items/model/item_stats.h"

namespace corvane::server {

inline constexpr int GridSize = 3;
inline constexpr int MaxCharge = 300;

/// Column 0 is the front, and a row is a line of fire.
struct Cell {
  int Row = 0;
  int Col = 0;

  bool IsOnGrid() const { return Row >= 0 && Row < GridSize && Col >= 0 && Col < GridSize; }
  bool operator==(const Cell&) const = default;
};

using guards::AttackFamily;

namespace StateNames {
inline constexpr std::string_view Burn = "burn_attackerStat";
inline constexpr std::string_view Immune = "attack_immune";
inline constexpr std::string_view DefenseBoost = "defense_boost";
inline constexpr std::string_view Magnet = "damage_magnet";
inline constexpr std::string_view HealthBoost = "healthBoost";
inline constexpr std::string_view DodgeBuff = "dodge_buff";
inline constexpr std::string_view DamageBuff = "damage_buff";
}  // namespace StateNames

/// Something that lasts on a guard: a burn for some of its own turns, anything else for some of its giver's.
struct LastingState {
  std::string Name;
  int Turns = 0;
  /// A share of the stat that it changes; on a burning guard, the damage of each turn.
  double Strength = 0;
  /// The index of the ally who gave it.
  std::optional<int> Giver;
  /// Given in the turn under way, which does not count.
  bool IsFresh = false;
};

/// One level of a guard's special attack.
struct SpecialAttack {
  AttackFamily Family = AttackFamily::Barrett;
  int Cost = 0;
  int TargetCount = 1;
  /// A multiple of a standard attack's damage, also for a heal; for a health boost, a share of full health.
  double Power = 1;
  /// What `Power` rises to as a raging guard loses its health.
  double RagePower = 1;
  std::optional<LastingState> State;

  // The steps under which the record tells of it.
  battle::ActionIDs Consume{};
  battle::ActionIDs Attack{};
  battle::ActionIDs Effect{};
  std::optional<battle::ActionIDs> Tile;
};

/// A unit as it enters a battle.
struct Fighter {
  Cell Place;
  /// Chances and their modifiers are in percent.
  items::ItemStats Stats;
  /// By rising cost.
  std::vector<SpecialAttack> Specials;
};

using Lineup = std::vector<Fighter>;

}  // namespace corvane::server
