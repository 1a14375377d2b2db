// Guards and pilots. A character's Inventory holds one star of each that is unlocked, once and at level 1, so adding
// the first star unlocks one. Answers list the others as locked. One that is granted again arrives as its shards.
#pragma once

#include <optional>

namespace corvane::server {

class Catalogue;
class Player;

/// The id of the star that the character holds of this item's chain; none while it is locked.
[[nodiscard]] std::optional<int> HeldStarOf(const Catalogue& catalogue, const Player& player, int itemId);

}  // namespace corvane::server
