/*
 * Asks for a balance in a callback and an awaitable form. Both use one request builder, so equal
 * arguments send equal events.
 */
#include "game/backend/modules/common_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {
namespace {

// Ticket with number 3 gives "TICKET3". Ticket with 0 or less gives "ALL", as does a currency not
// named here. Sparks and Credits are decided first, so the number has no effect on them.
std::string CurrencyText(items::Currencies currency, int ticket) {
  if (currency == items::Currencies::Sparks) return "SPARKS";
  if (currency == items::Currencies::Credits) return "CREDITS";
  return currency == items::Currencies::Ticket && ticket > 0 ? "TICKET" + std::to_string(ticket) : "ALL";
}

platform::BackendRequest BalanceRequest(items::Currencies currency, int ticket) {
  return platform::BackendRequest::LogEvent("GET_BALANCE", {{"currency_type", CurrencyText(currency, ticket)}});
}

}  // namespace

void BackendController_Common::GetBalance(items::Currencies currency, int ticket,
                                          OnSuccess<GetBalanceResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), BalanceRequest(currency, ticket));
}

Answer<GetBalanceResponse> BackendController_Common::GetBalanceAsync(items::Currencies currency, int ticket) {
  return _backend.SendRequestAsync<GetBalanceResponse>(BalanceRequest(currency, ticket));
}

}  // namespace corvane::backend
