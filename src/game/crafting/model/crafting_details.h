#pragma once

#include <optional>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/crafting/model/costs.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/kelmar_extensions.h"

namespace corvane::crafting {

/// A document of "EquipmentCraftingDetails": one step of an item's star chain.
struct EquipmentCraftingDetails : data::ISyncType {
  int ItemID = 0;
  std::optional<int> NextStarRatingID;  ///< Absent at the end of a chain.
  std::optional<int> FeaturedCost;  ///< The item whose progress the screens show; for guards and pilots, their shard.
  bool IsHighestStarRating = false;
  std::vector<Shared<Costs>> Cost;  ///< The price of the next star.

  std::vector<Shared<ItemCost>> Items() const { return items::KelmarExtensions::GetItemCosts(Cost); }
  backend::GSBalance Balance() const { return items::KelmarExtensions::GetCurrencyCosts(Cost); }
  /// The first item among the costs, if any.
  Shared<ItemCost> Shard() const {
    const auto costs = Items();
    return costs.empty() ? nullptr : costs.front();
  }

  static void Describe(Fields<EquipmentCraftingDetails>& f);
};

/// A document of "BaseCraftingDetails": the recipe of a material.
struct BaseCraftingDetails : data::ISyncType {
  int CraftId = 0;
  int NewItemId = 0;
  std::vector<Shared<Costs>> Cost;

  static void Describe(Fields<BaseCraftingDetails>& f);
};

}  // namespace corvane::crafting
