#pragma once

// The arithmetic of one shot.

#include "server/battle/combatant.h"

namespace corvane::server {

inline constexpr double Percent = 0.01;

double ChanceToHit(const Combatant& attacker, const Combatant& target);

/// What a standard attack takes off the target, before luck and critical hits.
double BaseDamage(const Combatant& attacker, const Combatant& target);

/// How much of a hit a guard turns aside when it counters.
double ParriedShare(const Combatant& target);

/// What damage is multiplied by in a round, counted from 0: it rises in a long battle, so that every battle ends.
double OvertimeFactor(int round);

}  // namespace corvane::server
