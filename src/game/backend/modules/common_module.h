/*
 * Declares the balance query over RequestModule, whose constructor it inherits.
 */
#pragma once

#include "game/backend/modules/i_common_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Common final : public RequestModule, public IGS_CommonModule {
 public:
  using RequestModule::RequestModule;

  void GetBalance(items::Currencies currency, int ticket, OnSuccess<GetBalanceResponse> onSuccess,
                  OnError onError) override;
  // Has its own name, so the two forms are told apart by name and not by overload.
  Answer<GetBalanceResponse> GetBalanceAsync(items::Currencies currency, int ticket) override;
};

}  // namespace corvane::backend
