/*
 * Splits a mixed list of costs by kind, into items in their given order and currency amounts by
 * key.
 */
#include "game/items/model/kelmar_extensions.h"

#include "core/text.h"

namespace corvane::items {

std::vector<Shared<crafting::ItemCost>> KelmarExtensions::GetItemCosts(
    const std::vector<Shared<crafting::Costs>>& costs) {
  std::vector<Shared<crafting::ItemCost>> items;
  for (const auto& cost : costs) {
    if (const auto item = cost.As<crafting::ItemCost>()) items.push_back(item);
  }
  return items;
}

backend::GSBalance KelmarExtensions::GetCurrencyCosts(const std::vector<Shared<crafting::Costs>>& costs) {
  backend::GSBalance balance;
  for (const auto& cost : costs) {
    // Amounts are assigned, not added: "Credits" at 5 followed by "credits" at 7 leaves 7.
    if (const auto currency = cost.As<crafting::CurrencyCost>())
      balance[ToLower(currency->CurrencyType)] = currency->Amount();
  }
  return balance;
}

}  // namespace corvane::items
