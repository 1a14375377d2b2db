/*
 * Abstract contract for listing products, which is awaited, and for starting a purchase, which
 * reports through callbacks.
 */
#pragma once

#include "game/backend/result.h"
#include "game/economy/model/shop_responses.h"
#include "game/items/model/costs_data.h"

namespace corvane::backend {

/// The shop's products and purchases.
class IGS_ShopModule {
 public:
  virtual ~IGS_ShopModule() = default;

  // The permission is a required argument, so code without one can't start a purchase.
  virtual void InitiatePurchase(items::TransactionRequestPermission, int productId, bool showBlocker,
                                OnSuccess<economy::InitiatePurchaseResponse> onSuccess, OnError onError) = 0;
  virtual Answer<economy::GetProductListResponse> GetProductList() = 0;
};

}  // namespace corvane::backend
