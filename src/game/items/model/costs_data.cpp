/*
 * Builds a price either from one currency amount, stored under its wallet key, or from a mixed
 * cost list that is split into currencies and items.
 */
#include "game/items/model/costs_data.h"

#include "game/items/model/kelmar_extensions.h"

namespace corvane::items {

CostsData::CostsData(Currencies currency, std::int64_t amount) : CurrencyCosts{{WalletKey(currency), amount}} {}

CostsData::CostsData(const std::vector<Shared<crafting::Costs>>& costs)
    : CurrencyCosts(KelmarExtensions::GetCurrencyCosts(costs)) {
  for (const auto& item : KelmarExtensions::GetItemCosts(costs)) {
    ItemCosts.push_back({.Id = item->ItemID, .Count = static_cast<int>(item->ItemCount)});
  }
}

}  // namespace corvane::items
