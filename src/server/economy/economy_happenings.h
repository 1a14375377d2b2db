#pragma once

namespace corvane::server {

class Player;

struct SalaryClaimed {
  Player& Who;
  int Clips;
};

struct ProductPurchased {
  Player& Who;
  int ProductId;
};

}  // namespace corvane::server
