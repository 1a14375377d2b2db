/*
 * Ranks and picks the combatants or cells that an attack goes for, without changing any of them.
 * The rankings share one helper that drops the dead and sorts the living by a key, and equal keys
 * keep the order of the side. Target choice takes the front of such a ranking, and pattern choice
 * uses it to settle ties.
 */
#include "server/battle/targeting.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace corvane::server {
namespace {

std::vector<Combatant*> LivingBy(Side side, auto key) {
  std::vector<Combatant*> living;
  for (Combatant& guard : side) {
    if (guard.IsAlive()) living.push_back(&guard);
  }
  std::ranges::stable_sort(living, {}, [&](const Combatant* guard) { return key(*guard); });
  return living;
}

std::vector<Cell> PatternAround(AttackFamily family, Cell centre) {
  std::vector<Cell> cells;
  if (family == AttackFamily::Cross) {
    // The centre comes first, and arms that leave the grid are dropped, so a cross in a corner has
    // three cells.
    for (const Cell step : {Cell{0, 0}, Cell{0, -1}, Cell{-1, 0}, Cell{0, 1}, Cell{1, 0}}) {
      if (const Cell cell{centre.Row + step.Row, centre.Col + step.Col}; cell.IsOnGrid()) cells.push_back(cell);
    }
  } else {
    for (int i = 0; i < GridSize; ++i)
      cells.push_back(family == AttackFamily::Line ? Cell{centre.Row, i} : Cell{i, centre.Col});
  }
  return cells;
}

}  // namespace

Combatant* GuardOn(Side side, Cell cell) {
  // The dead keep their place but no longer occupy it.
  const auto found =
      std::ranges::find_if(side, [&](const Combatant& guard) { return guard.IsAlive() && guard.Place == cell; });
  return found == side.end() ? nullptr : &*found;
}

bool IsCovered(Side side, const Combatant& guard) {
  // A lower column is nearer the front, and the dead give no cover.
  return std::ranges::any_of(side, [&](const Combatant& ally) {
    return ally.IsAlive() && ally.Place.Row == guard.Place.Row && ally.Place.Col < guard.Place.Col;
  });
}

std::vector<Combatant*> ByLineOfFire(Side enemies, const Combatant& attacker) {
  return LivingBy(enemies, [&](const Combatant& enemy) {
    // For an attacker in row 1, enemies at row 1 column 2, row 0 column 0 and row 2 column 0 rank
    // in that order: the row distance outweighs the column, and the lower row breaks the last tie.
    return std::tuple(std::abs(enemy.Place.Row - attacker.Place.Row), enemy.Place.Col, enemy.Place.Row);
  });
}

std::vector<Combatant*> ByDamageTaken(Side side) {
  return LivingBy(side, [](const Combatant& guard) { return guard.HealthShare(); });
}

std::vector<Combatant*> TargetsOf(const SpecialAttack& special, Side enemies, const Combatant& attacker) {
  if (special.Family == AttackFamily::HighDamage) {
    // Goes by health left, not by share: 50 of 1000 comes before 40 percent of 200.
    return {LivingBy(enemies, [](const Combatant& enemy) { return enemy.Health; }).front()};
  }
  std::vector<Combatant*> targets = ByLineOfFire(enemies, attacker);
  if (special.Family == AttackFamily::Excalibur) {
    // The rearmost column moves to the front. The stable sort keeps the line of fire within a
    // column.
    std::ranges::stable_sort(targets, std::greater(), [](const Combatant* enemy) { return enemy->Place.Col; });
  }
  const int count = special.Family == AttackFamily::Rage ? special.TargetCount : 1;
  targets.resize(std::clamp<std::size_t>(count, 1, targets.size()));
  return targets;
}

std::vector<Cell> BestPattern(AttackFamily family, Side enemies, const Combatant& attacker) {
  std::vector<Cell> centres;
  for (const Combatant* enemy : ByLineOfFire(enemies, attacker)) centres.push_back(enemy->Place);
  // Every cell is tried as well, since an empty centre can catch more: enemies at row 0 column 1
  // and row 1 column 0 are both in the cross around row 0 column 0, while a cross around either
  // catches one.
  for (int i = 0; i < GridSize * GridSize; ++i) centres.push_back({i % GridSize, i / GridSize});

  const auto caught = [&](Cell centre) {
    return std::ranges::count_if(PatternAround(family, centre),
                                 [&](Cell cell) { return GuardOn(enemies, cell) != nullptr; });
  };
  // The first of equal maxima wins, so the enemies' own places must stay ahead of the plain cells
  // in the list.
  return PatternAround(family, std::ranges::max(centres, {}, caught));
}

}  // namespace corvane::server
