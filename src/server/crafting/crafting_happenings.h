#pragma once

namespace corvane::server {

class Player;

struct ItemLevelled {
  Player& Who;
  int Levels;
};

/// A guard, a pilot or a piece of equipment has gained a star.
struct ItemUpgraded {
  Player& Who;
  int NewItemId;
};

struct ItemsDismantled {
  Player& Who;
  int Pieces;
};

}  // namespace corvane::server
