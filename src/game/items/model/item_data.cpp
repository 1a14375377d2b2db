#include "game/items/model/item_data.h"

#include "core/fields.h"
#include "core/text.h"

namespace corvane::items {

namespace {

thread_local bool writingWhole = false;

bool IsWritingWhole(const ItemData&) {
  return writingWhole;
}

}  // namespace

void ItemData::Describe(Fields<ItemData>& f) {
  f("itemID", &ItemData::Id).Alias("id").WriteIf([](const ItemData& item) {
    return writingWhole || !item.HasSavedFitting();
  });
  f("level", &ItemData::Level).WriteIf([](const ItemData& item) { return writingWhole || !item.IsEquipped(); });
  f("itemCount", &ItemData::Count).Alias("amount").Alias("count").WriteIf(IsWritingWhole);
  f("unlocked", &ItemData::Unlocked).WriteIf(IsWritingWhole);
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
  return {.Id = item.ItemID, .Count = 1, .GameItemData = item};
}

ItemData ItemData::Create(const GSItem::UnlockDetailsCost& cost) {
  return {.Id = static_cast<int>(cost.ItemID), .Count = static_cast<int>(cost.ItemCount)};
}

bool ItemData::IsEquipped() const {
  return !IsBlank(EquipmentId);
}

WriteWholeItems::WriteWholeItems() : _before(std::exchange(writingWhole, true)) {}

WriteWholeItems::~WriteWholeItems() {
  writingWhole = _before;
}

}  // namespace corvane::items
