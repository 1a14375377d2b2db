#pragma once

namespace corvane::server {

class Player;

struct SalaryClaimed {
  Player& Who;
  int Clips;
};

struct SourceOpened {
  Player& Who;
  int Count;
};

struct ProductPurchased {
  Player& Who;
  int ProductId;
};

}  // namespace corvane::server
