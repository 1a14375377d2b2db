/*
 * Declares the answers as types derived from the common response. Those with a list describe it
 * themselves; the others add no data.
 */
#pragma once

#include <vector>

#include "core/fields_fwd.h"
#include "game/backend/model/gs_response.h"
#include "game/items/model/gs_item.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

// The answers about the inventory, stats and drop counters.

struct GetInventoryResponse : backend::GSResponse {
  static void Describe(Fields<GetInventoryResponse>& f);

  // The same pair of lists as in `InventoryData`.
  std::vector<ItemData> BasicItems;
  std::vector<ItemData> UpgradedItems;
};

struct GetUnitStatsResponse : backend::GSResponse {
  static void Describe(Fields<GetUnitStatsResponse>& f);

  // Stats come in a type nested in `GSItem`, not as bare `ItemStats`.
  std::vector<GSItem::UnitIndexStatsData> UnitStatList;
};

struct GetAllItemsResponse : backend::GSResponse {
  static void Describe(Fields<GetAllItemsResponse>& f);

  std::vector<GSItem> ItemDetails;
};

// Empty, yet distinct types, so templates and overloads can tell one answer from another.
struct GetBaseStatsResponse : backend::GSResponse {};
struct GetGameItemsResponse : backend::GSResponse {};
struct GetItemResponse : backend::GSResponse {};
struct GetStatModifierResponse : backend::GSResponse {};
struct ResetDropCounterResponse : backend::GSResponse {};

}  // namespace corvane::items
