/*
 * Ties the two item lists to their record keys; upgraded items go under "unique_items".
 */
#include "game/items/model/inventory_data.h"

#include "core/fields.h"

namespace corvane::items {

void InventoryData::Describe(Fields<InventoryData>& f) {
  f("basic_items", &InventoryData::BasicItems);
  f("unique_items", &InventoryData::UpgradedItems);
}

}  // namespace corvane::items
