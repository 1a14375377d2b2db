#pragma once

#include "server/battle/fighter.h"

namespace corvane::guards {
struct Squad;
}

namespace corvane::server {

class Content;

/// A squad's units as the resolver takes them. Each must be placed and carry its stats.
Lineup LineupOf(const guards::Squad& squad, const Content& content);

/// One level of a guard's special attack, by its document in "SpecialAttacks". Throws for an unknown id.
SpecialAttack SpecialAttackOf(int specialAttackId, const Content& content);

}  // namespace corvane::server
