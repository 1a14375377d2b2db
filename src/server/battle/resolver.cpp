/*
 * Plays a battle round by round until one side has fallen or the rounds run out, and derives the
 * winner and stars. The order of action is fixed once at the start as pointers into both sides, so
 * those vectors must not grow or move during the battle. One seeded random source passes through
 * all turns, which makes their sequence part of the result.
 */
#include "server/battle/resolver.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

#include "server/battle/turn_resolver.h"

namespace corvane::server {
namespace {

using battle::BattleData;

std::vector<Combatant> Enlist(const Lineup& lineup, int team) {
  if (lineup.empty()) throw std::invalid_argument("a battle needs a unit on each side");
  std::vector<Combatant> side;
  for (const Fighter& fighter : lineup) side.emplace_back(fighter, team, static_cast<int>(side.size()));
  return side;
}

int LivingCount(Side side) {
  return static_cast<int>(std::ranges::count_if(side, &Combatant::IsAlive));
}

std::vector<battle::UnitInfo> Snapshot(Side side) {
  std::vector<battle::UnitInfo> infos;
  for (const Combatant& guard : side) infos.push_back(guard.Snapshot());
  return infos;
}

/// The formation screen previews this very order.
std::vector<Combatant*> InitiativeOrder(Side attackers, Side defenders) {
  std::vector<Combatant*> order;
  // Defenders go in first and the sort is stable, so with equal speed, column and row the defender
  // acts first. Otherwise higher speed leads, then the column nearer the front, then the lower
  // row.
  for (const Side side : {defenders, attackers}) {
    for (Combatant& guard : side) order.push_back(&guard);
  }
  std::ranges::stable_sort(order, {}, [](const Combatant* guard) {
    return std::tuple(-guard->Stats.Speed, guard->Place.Col, guard->Place.Row);
  });
  return order;
}

}  // namespace

BattleData ResolveBattle(const Lineup& attackers, const Lineup& defenders, std::uint64_t seed) {
  Random random(seed);
  // `sides` is indexed by team number below, and `1 - Team` finds the enemy, so the array has to
  // keep the attackers at 0 and the defenders at 1.
  std::array sides{Enlist(attackers, BattleData::AttackingTeam), Enlist(defenders, BattleData::DefendingTeam)};
  auto& [attacking, defending] = sides;
  const std::vector<Combatant*> order = InitiativeOrder(attacking, defending);
  const auto isDecided = [&] { return LivingCount(attacking) == 0 || LivingCount(defending) == 0; };

  BattleData record;
  for (int number = 0; number < MaxRounds && !isDecided(); ++number) {
    // The snapshots are taken before anyone acts, so they show how the round begins.
    battle::Round& round = record.Rounds.emplace_back(battle::Round{Snapshot(attacking), Snapshot(defending)});
    for (Combatant* actor : order) {
      // A guard can fall before its turn comes, and once a side is gone the rest of the round is
      // skipped.
      if (!actor->IsAlive() || isDecided()) continue;
      round.Turns.push_back(TurnResolver(*actor, sides[actor->Team], sides[1 - actor->Team], number, random).Resolve());
    }
  }

  // Stays false when the very last round brings the decision.
  record.MaxRoundsReached = !isDecided();
  // A battle that runs out of rounds goes to the defenders.
  record.WinningTeam = LivingCount(defending) == 0 ? BattleData::AttackingTeam : BattleData::DefendingTeam;
  record.OperationData.emplace().SquadDetails = {{Snapshot(attacking), LivingCount(attacking)},
                                                 {Snapshot(defending), LivingCount(defending)}};
  return record;
}

int StarsOf(const BattleData& battle) {
  if (battle.WinningTeam != BattleData::AttackingTeam) return 0;
  const auto& attacker = battle.OperationData.value().SquadDetails.Attacker;
  const int losses = static_cast<int>(attacker.UnitDetails.size()) - attacker.ActiveUnits;
  // No loss gives 3 stars, one loss 2, and two or more still give 1, because a win must stay above
  // the 0 of a defeat.
  return std::max(1, 3 - losses);
}

}  // namespace corvane::server
