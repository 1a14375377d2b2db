/*
 * Declares the purchase and product list calls as the concrete IGS_ShopModule; a purchase reports
 * by callback, the list as an Answer.
 */
#pragma once

#include "game/backend/modules/i_shop_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Shop final : public RequestModule, public IGS_ShopModule {
 public:
  using RequestModule::RequestModule;

  void InitiatePurchase(items::TransactionRequestPermission, int productId, bool showBlocker,
                        OnSuccess<economy::InitiatePurchaseResponse> onSuccess, OnError onError) override;
  Answer<economy::GetProductListResponse> GetProductList() override;
};

}  // namespace corvane::backend
