/*
 * Describes the answers that carry a list, each as the fields of the common response followed by
 * its own.
 */
#include "game/items/model/item_responses.h"

#include "core/fields.h"

namespace corvane::items {

void GetInventoryResponse::Describe(Fields<GetInventoryResponse>& f) {
  f.Base<backend::GSResponse>();
  // These are the keys that `InventoryData` uses, so both records share one layout for the lists.
  f("basic_items", &GetInventoryResponse::BasicItems);
  f("unique_items", &GetInventoryResponse::UpgradedItems);
}

void GetUnitStatsResponse::Describe(Fields<GetUnitStatsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("unitStatList", &GetUnitStatsResponse::UnitStatList);
}

void GetAllItemsResponse::Describe(Fields<GetAllItemsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("itemDetails", &GetAllItemsResponse::ItemDetails);
}

}  // namespace corvane::items
