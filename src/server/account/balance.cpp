/*
 * Answers GET_BALANCE with the player's whole wallet for "all", or else with the one currency
 * asked for, refusing names that are not currency keys.
 */
#include "core/text.h"
#include "server/frame/player.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

void GetBalance(Request& request) {
  // Lower case first, so that ALL matches below too.
  const std::string currency = ToLower(request.Text("currency_type"));
  const Player& player = request.GetPlayer();
  if (currency == "all") return request.Reply("balance", player.Wallet());
  Require(IsCurrencyKey(currency), "invalid-currency-type");
  request.Reply("balance", JsonObject{{currency, player.Balance(currency)}});
}

}  // namespace

CORVANE_SERVER_AREA("account", area) {
  area.Event("GET_BALANCE", &GetBalance);
}

}  // namespace corvane::server
