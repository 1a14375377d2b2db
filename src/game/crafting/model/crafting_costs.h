#pragma once

#include <optional>
#include <vector>

#include "core/shared.h"
#include "game/crafting/model/crafting_responses.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/kelmar_extensions.h"

namespace corvane::crafting {

// What the crafting service works out from the synced rules, without a request.

struct ItemLevelingCostDetails {
  /// What the step takes: its credits and, at every few levels, its consumables. The backend charges both, so the
  /// check before a levelling has to test both, or a player short of a consumable is refused without a word.
  items::CostsData Price() const;

  /// Credits, for all the levels together.
  int Cost = 0;
  std::vector<items::ItemData> Consumables;
  UpgradeStats NewStats;
};

struct GetItemLevelCostResponse {
  ItemLevelingCostDetails UpgradeDetails;
};

struct UpgradingItemCostDetails {
  /// The item of the next star.
  items::ItemData NewItemData;
  std::vector<Shared<Costs>> Cost;
  std::optional<int> FeaturedCost;

  std::vector<Shared<ItemCost>> Items() const { return items::KelmarExtensions::GetItemCosts(Cost); }
  backend::GSBalance Balance() const { return items::KelmarExtensions::GetCurrencyCosts(Cost); }
};

struct GetItemUpgradeCostResponse {
  /// None at the end of a chain.
  std::optional<UpgradingItemCostDetails> CraftingDetails;
};

struct GetItemCraftingCostResponse {
  std::vector<Shared<Costs>> Cost;
};

}  // namespace corvane::crafting
