/*
 * Announces changes to products and the steps of a purchase; only the update signal carries the
 * product itself, the others just identifiers.
 */
#pragma once

#include <string>

#include "core/shared.h"
#include "game/economy/model/backend_product.h"

namespace corvane::economy {

struct BackendProductUpdatedSignal {
  Shared<BackendProduct> GSProduct;
};

struct ProductStartDateFulfilledSignal {
  int ProductId = 0;
};

struct ProductExpiredSignal {
  int ProductId = 0;
};

struct ProductRefillTimerElapsedSignal {
  int ProductId = 0;
  int CurrentCount = 0;
};

struct InitiatePurchaseSignal {
  int ProductId = 0;
};

struct ProductPurchasedSignal {
  std::string StoreId;
  int ProductId = 0;
};

// Has no product id, unlike its successful counterpart, so a receiver has only the store id to
// match.
struct ProductNotPurchasedSignal {
  std::string StoreId;
};

}  // namespace corvane::economy
