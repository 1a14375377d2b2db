/*
 * Defines what the backend returns for levelling, upgrading, unlocking, crafting and dismantling.
 * Each response extends `GSResponse` with a payload, and several actions share one layout through
 * inheritance. Payloads held as `Shared` or `std::optional` start empty, so test them before
 * reading. The `Describe` functions tie the members to the data, so a new member needs an entry
 * there as well.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/crafting/model/costs.h"
#include "game/items/model/item_data.h"
#include "game/items/model/item_stats.h"

namespace corvane::crafting {

// Also used for the locally worked out levelling cost, so a change here affects the preview as
// well as the response.
struct UpgradeStats {
  items::ItemStats Stats;
  items::ItemStats StatMods;

  static void Describe(Fields<UpgradeStats>& f);
};

struct LevelItemDetails {
  items::ItemData NewItemData;  ///< The levelled piece.
  items::ItemData OldItemData;  ///< The stack that it came from, as it was.
  std::optional<UpgradeStats> NewItemStats;

  static void Describe(Fields<LevelItemDetails>& f);
};

struct LevelItemResponse : backend::GSResponse {
  struct Error {
    static constexpr const char* ErrorItemCurrentLevel = "item-at-current-level";
  };

  // Null until filled, so check it before reading the levelled piece.
  Shared<LevelItemDetails> UpgradeDetails;

  static void Describe(Fields<LevelItemResponse>& f);
};

// `NewItemData` is the resulting item, and `ItemsData` lists what was consumed for it.
struct UpgradingItemDetails {
  items::ItemData NewItemData;
  std::vector<items::ItemData> ItemsData;

  static void Describe(Fields<UpgradingItemDetails>& f);
};

struct UpgradeItemResponse : backend::GSResponse {
  Shared<UpgradingItemDetails> CraftingDetails;

  static void Describe(Fields<UpgradeItemResponse>& f);
};

// Empty types over one layout: they keep the callbacks of the three actions apart at compile time,
// so a handler for one can't be passed by mistake for another.
struct UpgradeEquipmentResponse : UpgradeItemResponse {};
struct UpgradeUniqueItemResponse : UpgradeItemResponse {};
struct CraftNewItemResponse : UpgradeItemResponse {};

struct UnlockUniqueItemResponse : backend::GSResponse {
  std::int64_t Id = 0;
  items::ItemData ItemsConsumed;

  static void Describe(Fields<UnlockUniqueItemResponse>& f);
};

// Both counts are totals, before and after. Use `ItemData()` where a difference is needed.
struct ItemChangeData {
  int ItemId = 0;
  int Level = 0;
  int OldItemCount = 0;
  int NewItemCount = 0;

  /// The change as an entry; a loss has a negative count.
  items::ItemData ItemData() const;

  static void Describe(Fields<ItemChangeData>& f);
};

struct DismantleItemResponse : backend::GSResponse {
  std::optional<ItemChangeData> RemainingItemCount;
  Shared<items::CurrencyReward> Refund;

  static void Describe(Fields<DismantleItemResponse>& f);
};

// Inherits a single remaining count and a single refund, so the result is not broken down by
// stack.
struct BulkDismantleResponse : DismantleItemResponse {};

struct UniqueItemDetails {
  int ItemId = 0;
  int Count = 0;
  bool Unlocked = false;
  int Progress = 0;
  // An unlock costs at most one kind of item, so one optional entry is enough. `UpgradeCost` is a
  // list, because it can mix currencies and items.
  std::optional<items::ItemData> Cost;
  std::vector<Shared<Costs>> UpgradeCost;

  static void Describe(Fields<UniqueItemDetails>& f);
};

struct GetUniqueItemsResponse : backend::GSResponse {
  std::vector<UniqueItemDetails> Pilots;
  std::vector<UniqueItemDetails> Guards;

  static void Describe(Fields<GetUniqueItemsResponse>& f);
};

}  // namespace corvane::crafting
