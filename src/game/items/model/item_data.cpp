/*
 * Maps the item records to their keys and makes one-piece items from catalogue data. The write
 * conditions of `ItemData` all turn on `EquipmentId` and must change together, as they decide
 * between them which form is sent.
 */
#include "game/items/model/item_data.h"

#include "core/fields.h"
#include "core/text.h"

namespace corvane::items {

namespace {

bool IsWritingWhole(const ItemData&, const WriteContext& context) {
  return context.Whole;
}

}  // namespace

void ItemData::Describe(Fields<ItemData>& f) {
  f("itemID", &ItemData::Id).Alias("id").WriteIf([](const ItemData& item, const WriteContext& context) {
    return context.Whole || !item.HasSavedFitting();
  });
  f("level", &ItemData::Level).WriteIf([](const ItemData& item, const WriteContext& context) {
    return context.Whole || !item.IsEquipped();
  });
  f("itemCount", &ItemData::Count).Alias("amount").Alias("count").WriteIf(IsWritingWhole);
  f("unlocked", &ItemData::Unlocked).WriteIf(IsWritingWhole);
  // `Whole` is not consulted here: a blank or temporary id is left out of every form, so "temp_5"
  // is never written.
  f("equipmentID", &ItemData::EquipmentId).WriteIf(&ItemData::HasSavedFitting);
}

void ItemDataRaw::Describe(Fields<ItemDataRaw>& f) {
  f("itemID", &ItemDataRaw::Id);
  f("level", &ItemDataRaw::Level);
  f("count", &ItemDataRaw::Count);
}

void CloudsyncItem::Describe(Fields<CloudsyncItem>& f) {
  f("itemID", &CloudsyncItem::Id).Alias("id");
  f("level", &CloudsyncItem::Level);
  f("itemCount", &CloudsyncItem::Count).Alias("amount");
  f("equipmentID", &CloudsyncItem::EquipmentId).ReadOnly();
}

ItemData ItemData::Create(const GSItem& item) {
  // The level stays unset, since a catalogue entry is not at any level yet.
  return {.Id = item.ItemID, .Count = 1, .GameItemData = item};
}

ItemData ItemData::Create(const GSItem::UnlockDetailsCost& cost) {
  // Only id and count are known here; the catalogue entry stays default.
  return {.Id = static_cast<int>(cost.ItemID), .Count = static_cast<int>(cost.ItemCount)};
}

bool ItemData::IsEquipped() const {
  return !IsBlank(EquipmentId);
}

}  // namespace corvane::items
