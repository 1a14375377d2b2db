#pragma once

// The battles that a player can watch again: the latest one, and the last of the arena.

#include "game/battle/flow/model/battle_data.h"
#include "game/battle/flow/model/battle_summary.h"

namespace corvane::server {

class Player;

void KeepAsLatest(Player& player, const battle::BattleData& record);

/// Adds an arena battle to the player's list of past battles. The oldest drop out.
void KeepInHistory(Player& player, const battle::BattleSummary& summary, const battle::BattleData& record);

}  // namespace corvane::server
