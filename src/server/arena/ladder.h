#pragma once

// The arena's ladder: one for each instance, on which real players stand among computer-run rivals.

#include <optional>
#include <string>

#include "game/challenges/model/position.h"
#include "game/guards/model/squad.h"

namespace corvane::server {

class Player;
class Request;

inline constexpr std::string_view ArenaBattleKind = "arena";

/// From 1. A player who is not on the ladder yet joins it at the bottom; either way, they then rise above every rival
/// just above them whose squad is far weaker than theirs.
int ArenaRankOf(Request& request, Player& player);

/// The id of the rival who begins at this rank.
[[nodiscard]] std::string RivalId(int firstRank);

/// How others see a player or a rival of the sender's instance, without the rank. None for an unknown id.
[[nodiscard]] std::optional<challenges::Position> ProfileOf(Request& request, const std::string& playerId);

/// The squad that defends a player or a rival of the sender's instance. Refuses for an unknown id.
[[nodiscard]] Shared<guards::Squad> DefendersOf(Request& request, const std::string& playerId);

/// Raised before a player's rank changes, for the attacker and for a real defender.
struct ArenaRankChanging {
  Player& Who;
  int From;
  int To;
};

}  // namespace corvane::server
