#pragma once

// Whom an attack goes for. Each function takes one side's combatants, of which at least one is alive, and its
// results point into them.

#include <span>
#include <vector>

#include "server/battle/combatant.h"

namespace corvane::server {

using Side = std::span<Combatant>;

/// The living guard on a cell, or null.
Combatant* GuardOn(Side side, Cell cell);

/// Whether a living ally stands ahead in the same row.
bool IsCovered(Side side, const Combatant& guard);

/// The living enemies as a standard attack prefers them: the nearest row first, and the front of a row first.
std::vector<Combatant*> ByLineOfFire(Side enemies, const Combatant& attacker);

/// The living guards, the most damaged first.
std::vector<Combatant*> ByDamageTaken(Side side);

/// The living enemies that a special attack of one or several single targets goes for.
std::vector<Combatant*> TargetsOf(const SpecialAttack& special, Side enemies, const Combatant& attacker);

/// The row, column or cross that holds the most enemies. Of equals it is the one around the standard target.
std::vector<Cell> BestPattern(AttackFamily family, Side enemies, const Combatant& attacker);

}  // namespace corvane::server
