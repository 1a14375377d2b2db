/*
 * Abstract contract for the balance query, with callbacks or awaited.
 */
#pragma once

#include "game/backend/model/account_responses.h"
#include "game/backend/result.h"
#include "game/items/model/currencies.h"

namespace corvane::backend {

/// Queries of the wallet.
class IGS_CommonModule {
 public:
  virtual ~IGS_CommonModule() = default;

  // The ticket number matters only for the Ticket currency, where a number above zero picks one
  // kind.
  virtual void GetBalance(items::Currencies currency, int ticket, OnSuccess<GetBalanceResponse> onSuccess,
                          OnError onError) = 0;
  virtual Answer<GetBalanceResponse> GetBalanceAsync(items::Currencies currency, int ticket) = 0;
};

}  // namespace corvane::backend
