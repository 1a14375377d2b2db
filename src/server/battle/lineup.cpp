/*
 * Translates squads and content documents into the plain figures that the resolver works with.
 * Each special attack is put together from two places: its definition gives cost, targets and
 * power, and the guard table row that lists its id gives the family and the record's steps.
 * Missing placement, stats or definitions end in an exception rather than a half-filled fighter.
 */
#include "server/battle/lineup.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "game/guards/model/squad.h"
#include "game/items/model/special_attacks.h"
#include "server/frame/content.h"

namespace corvane::server {
namespace {

using battle::ActionIDs;
using guards::GuardTableRow;
using items::SpecialAttacks;

constexpr double MagnetShare = 0.6;
constexpr std::array ColumnTileSteps{ActionIDs::SpecialAttack_Tile_10, ActionIDs::SpecialAttack_Tile_11,
                                     ActionIDs::SpecialAttack_Tile_12};

double FirstValue(const SpecialAttacks::Stats& stats) {
  // Only the first entry counts, and an empty map gives 0.
  return stats.empty() ? 0 : stats.begin()->second.Value;
}

LastingState StateOf(const Shared<SpecialAttacks::AppliedState>& applied) {
  LastingState state{applied->StateName, applied->Rounds};
  // The kind of the applied state decides where its strength comes from; a kind that matches none
  // of these keeps 0. A burn's sign is dropped, so a change of -30 becomes 30 damage a turn.
  if (const auto burn = applied.As<SpecialAttacks::AppliedStateAttackerStat>()) {
    state.Strength = std::abs(FirstValue(burn->StatsDelta.Values));
  } else if (const auto buff = applied.As<SpecialAttacks::AppliedStateStatMod>()) {
    state.Strength = FirstValue(buff->StatsDelta);
  } else if (applied.As<SpecialAttacks::AppliedStateAttackDamageMagnet>()) {
    state.Strength = MagnetShare;
  }
  return state;
}

SpecialAttack Combine(const SpecialAttacks& definition, const GuardTableRow& row, std::size_t level) {
  const auto& details = definition.TargetDetails;
  const auto stats = details.ApplyStats.value_or(SpecialAttacks::AppliedStats{});
  const GuardTableRow::Level& steps = row.Levels.at(level);

  // A change to health takes precedence as the power; without one, the plain damage modifier is
  // used.
  SpecialAttack special{.Family = row.Family,
                        .Cost = definition.MinCharge,
                        .TargetCount = details.UnitCount,
                        .Power = stats.StatsDelta ? stats.StatsDelta->Health : stats.NonRageDamageModifier,
                        .RagePower = stats.MaxRageDamageModifier,
                        .Consume = static_cast<ActionIDs>(steps.ConsumeAction),
                        .Attack = static_cast<ActionIDs>(steps.AttackAction),
                        .Effect = static_cast<ActionIDs>(steps.EffectAction)};
  // StateOf dereferences its argument, so an attack without a state must not reach it.
  if (details.ApplyState) special.State = StateOf(details.ApplyState);
  // There are steps for levels 0 to 2; a column attack with a fourth level would throw here.
  if (row.Family == AttackFamily::Column) special.Tile = ColumnTileSteps.at(level);
  return special;
}

}  // namespace

SpecialAttack SpecialAttackOf(int specialAttackId, const Content& content) {
  if (const auto* definition = content.Find("SpecialAttacks", &SpecialAttacks::SpecialAttackID, specialAttackId)) {
    // The definition does not say which guard or level it belongs to, so the rows are searched and
    // the first match wins. An id that has a definition but no row falls through to the same
    // exception as an unknown one.
    for (const auto& row : content.All<GuardTableRow>(GuardTableRow::Collection)) {
      for (std::size_t level = 0; level < row.Levels.size(); ++level) {
        if (row.Levels[level].SpecialAttackID == specialAttackId) return Combine(*definition, row, level);
      }
    }
  }
  throw std::out_of_range(fmt::format("there is no special attack {}", specialAttackId));
}

Lineup LineupOf(const guards::Squad& squad, const Content& content) {
  Lineup lineup;
  for (const auto& unit : squad.Units) {
    // Only the first location is used. `at` and, below, `value` throw for a unit that is not
    // placed or has no stats.
    const guards::Location place = unit->Locations.at(0);
    Fighter& fighter = lineup.emplace_back(Fighter{{place.Row, place.Column}, unit->Stats.value()});
    for (const int id : unit->SpecialAttackIDs) fighter.Specials.push_back(SpecialAttackOf(id, content));
    // SpecialAttackIDs may come in any order, while `Specials` promises rising cost.
    std::ranges::sort(fighter.Specials, {}, &SpecialAttack::Cost);
  }
  return lineup;
}

}  // namespace corvane::server
