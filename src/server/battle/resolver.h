#pragma once

#include <cstdint>

#include "game/battle/flow/model/battle_data.h"
#include "server/battle/fighter.h"

namespace corvane::server {

inline constexpr int MaxRounds = 15;

/// Fights a battle to its end. A pure function: equal lineups and seeds give equal records.
///
/// Each round's unit infos are the state as it begins, and `OperationData` holds the state at the end. The record's
/// id and its squads are left to the caller. Throws `std::invalid_argument` for an empty lineup.
battle::BattleData ResolveBattle(const Lineup& attackers, const Lineup& defenders, std::uint64_t seed);

/// The attacker's stars: none for a defeat, three for a win without loss, two for one with a single loss, else one.
int StarsOf(const battle::BattleData& battle);

}  // namespace corvane::server
