/*
 * Maps the crafting responses and their nested details to the backend's field names. Response
 * types describe their `GSResponse` base first and then add their own payload, while the nested
 * details have no such base. One conversion turns a pair of counts into an inventory change.
 */
#include "game/crafting/model/crafting_responses.h"

#include "core/fields.h"

namespace corvane::crafting {

items::ItemData ItemChangeData::ItemData() const {
  items::ItemData change;
  change.Id = ItemId;
  change.Level = Level;
  // The count is a difference, not the new total: going from 5 pieces to 3 gives -2, and from 0 to
  // 1 gives 1.
  change.Count = NewItemCount - OldItemCount;
  return change;
}

void UpgradeStats::Describe(Fields<UpgradeStats>& f) {
  f("stats", &UpgradeStats::Stats);
  f("statMods", &UpgradeStats::StatMods);
}

void LevelItemDetails::Describe(Fields<LevelItemDetails>& f) {
  f("newItemData", &LevelItemDetails::NewItemData);
  f("oldItemData", &LevelItemDetails::OldItemData);
  f("newItemStats", &LevelItemDetails::NewItemStats);
}

void LevelItemResponse::Describe(Fields<LevelItemResponse>& f) {
  f.Base<backend::GSResponse>();
  f("upgradeDetails", &LevelItemResponse::UpgradeDetails);
}

void UpgradingItemDetails::Describe(Fields<UpgradingItemDetails>& f) {
  f("newItem", &UpgradingItemDetails::NewItemData);
  // The names differ here: "itemsConsumed" fills `ItemsData`, a list. In the unlock response the
  // same field name fills a single item.
  f("itemsConsumed", &UpgradingItemDetails::ItemsData);
}

void UpgradeItemResponse::Describe(Fields<UpgradeItemResponse>& f) {
  f.Base<backend::GSResponse>();
  // The equipment, unique item and crafting responses add no fields, so this payload is the whole
  // of what they hold beyond the base.
  f("craftingDetails", &UpgradeItemResponse::CraftingDetails);
}

void UnlockUniqueItemResponse::Describe(Fields<UnlockUniqueItemResponse>& f) {
  f.Base<backend::GSResponse>();
  f("itemID", &UnlockUniqueItemResponse::Id);
  f("itemsConsumed", &UnlockUniqueItemResponse::ItemsConsumed);
}

void ItemChangeData::Describe(Fields<ItemChangeData>& f) {
  f("itemID", &ItemChangeData::ItemId);
  f("level", &ItemChangeData::Level);
  f("oldItemCount", &ItemChangeData::OldItemCount);
  f("newItemCount", &ItemChangeData::NewItemCount);
}

void DismantleItemResponse::Describe(Fields<DismantleItemResponse>& f) {
  f.Base<backend::GSResponse>();
  // Holds an `ItemChangeData` with the old and the new count, although its name suggests a single
  // number.
  f("remainingItemCount", &DismantleItemResponse::RemainingItemCount);
  f("refund", &DismantleItemResponse::Refund);
}

void UniqueItemDetails::Describe(Fields<UniqueItemDetails>& f) {
  f("itemID", &UniqueItemDetails::ItemId);
  f("itemCount", &UniqueItemDetails::Count);
  f("unlocked", &UniqueItemDetails::Unlocked);
  f("progress", &UniqueItemDetails::Progress);
  // "unlockCost" goes to `Cost`, while the price of the next star goes to `UpgradeCost`.
  f("unlockCost", &UniqueItemDetails::Cost);
  f("upgradeCost", &UniqueItemDetails::UpgradeCost);
}

void GetUniqueItemsResponse::Describe(Fields<GetUniqueItemsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("pilots", &GetUniqueItemsResponse::Pilots);
  f("guards", &GetUniqueItemsResponse::Guards);
}

}  // namespace corvane::crafting
