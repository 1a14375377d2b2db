/*
 * Names the serialized fields of a catalogue entry and its nested parts, and computes the power
 * shown for an item. The synced variant reuses the whole description of the entry except for the
 * two resolved stat fields. Power splits by category: pilots and guards show a modifier that
 * ignores the level, while other items show a base power that grows with it.
 */
#include "game/items/model/gs_item.h"

#include "core/fields.h"

namespace corvane::items {

void GSItem::UnlockDetailsCost::Describe(Fields<UnlockDetailsCost>& f) {
  f("itemID", &UnlockDetailsCost::ItemID);
  f("itemCount", &UnlockDetailsCost::ItemCount);
}

void GSItem::Attributes::Describe(Fields<Attributes>& f) {
  f("specialAttackIDs", &Attributes::SpecialAttackIDs);
}

void GSItem::SpecialAttackStats::Describe(Fields<SpecialAttackStats>& f) {
  f.Base<Stats>();
  f("attackerStats", &SpecialAttackStats::AttackerStats);
}

void GSItem::UnitIndexStatsData::Describe(Fields<UnitIndexStatsData>& f) {
  f("unitIndex", &UnitIndexStatsData::UnitIndex);
  f("stats", &UnitIndexStatsData::Stats);
}

void GSItem::Describe(Fields<GSItem>& f) {
  f("itemID", &GSItem::ItemID);
  f("categoryId", &GSItem::CategoryID);
  f("subCategoryId", &GSItem::SubCategoryID);
  f("iconID", &GSItem::IconID).OmitEmpty();
  f("shapeID", &GSItem::ShapeID);
  f("modelID", &GSItem::ModelID).OmitEmpty();
  f("nameID", &GSItem::NameID).OmitEmpty();
  f("descriptionID", &GSItem::DescriptionID).OmitEmpty();
  f("starRating", &GSItem::StarRating);
  f("basePower", &GSItem::BasePower);
  f("powerLevelIncrease", &GSItem::PowerLevelIncrease);
  f("powerModifier", &GSItem::PowerModifier);
  f("maxcumulativeItemsPerInventorySlot", &GSItem::MaxCumulativeItemsPerInventorySlot);
  f("maxCumulativeSlots", &GSItem::MaxCumulativeSlots);
  f("baseStatsID", &GSItem::BaseStatsID);
  f("statsModifierIDs", &GSItem::StatsModifierIDs);
  f("guardType", &GSItem::GuardType).OmitEmpty();
  f("studioName", &GSItem::StudioName).OmitEmpty();
  f("baseStats", &GSItem::BaseStats);
  f("statsModifiers", &GSItem::StatsModifiers).OmitEmpty();
  f("customAttributes", &GSItem::CustomAttributes);
  f("gridRestrictions", &GSItem::GridRestrictions).OmitEmpty();
  f("bionicsSlots", &GSItem::BionicsSlots);
  f("lastUpdated", &GSItem::LastUpdated);
  f("unlockCost", &GSItem::UnlockCost);
}

void SyncedGSItem::Describe(Fields<SyncedGSItem>& f) {
  f.Base<data::ISyncType>();
  f.Base<GSItem>();
  // The catalogue service resolves these two from BaseStatsID and StatsModifierIDs, so the
  // document's description leaves them out and keeps the ids.
  f.Ignore("baseStats");
  f.Ignore("statsModifiers");
}

float GSItemExtension::CalculatePower(const GSItem& item, int level) {
  // Category() reads a missing id as 0, so the missing case has to be settled before the category
  // is asked for.
  if (!item.CategoryID) return 0;
  if (item.IsPilotOrGuard()) return CalculatePowerMod(item);
  // Growth is linear from level 1, which gives the plain base power: a base of 100 with an
  // increase of 0.1 gives 100 * (0.1 * 4 + 1) = 140 at level 5. Without an increase the power
  // stays flat, and without a base it is 0.
  return item.BasePower.value_or(0) * (item.PowerLevelIncrease.value_or(0) * static_cast<float>(level - 1) + 1);
}

float GSItemExtension::CalculatePowerMod(const GSItem& item) {
  return item.IsPilotOrGuard() ? item.PowerModifier.value_or(0) : 0;
}

}  // namespace corvane::items
