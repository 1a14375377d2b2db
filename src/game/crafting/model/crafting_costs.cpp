/*
 * Combines the credits and consumables of a levelling into one price.
 */
#include "game/crafting/model/crafting_costs.h"

namespace corvane::crafting {

items::CostsData ItemLevelingCostDetails::Price() const {
  items::CostsData price(items::Currencies::Credits, Cost);
  for (const items::ItemData& consumable : Consumables) {
    // A missing count means one piece; entries without an id or with a count below one add
    // nothing.
    if (consumable.Id && consumable.Count.value_or(1) > 0) {
      price.ItemCosts.push_back({.Id = consumable.Id, .Count = consumable.Count.value_or(1)});
    }
  }
  return price;
}

}  // namespace corvane::crafting
