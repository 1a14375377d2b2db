/*
 * Ties each member of an item's levelling document to the key it is stored under.
 * ItemLevelDetails::Describe is the root: it takes in the ISyncType base, and the costs and
 * increases nested in it have Describe functions of their own.
 */
#include "game/crafting/model/item_level_details.h"

#include "core/fields.h"

namespace corvane::crafting {

void BaseStatDetails::Describe(Fields<BaseStatDetails>& f) {
  f("baseStatID", &BaseStatDetails::BaseStatID);
}

void IncreasePerLevel::Describe(Fields<IncreasePerLevel>& f) {
  f("stats", &IncreasePerLevel::Stats);
  f("statMods", &IncreasePerLevel::StatMods);
}

void ConsumableCost::Describe(Fields<ConsumableCost>& f) {
  f("itemID", &ConsumableCost::ItemID);
  f("amount", &ConsumableCost::Amount);
}

void ItemLevelDetails::Cost::Describe(Fields<Cost>& f) {
  f("upgradePoints", &Cost::UpgradePoints);
  f("credits", &Cost::Credits);
  f("sparks", &Cost::Sparks);
  f("xp", &Cost::Xp);
}

// The normal and the special increase share one type, so a key added to IncreasePerLevel turns up
// under both.
void ItemLevelDetails::Describe(Fields<ItemLevelDetails>& f) {
  f.Base<data::ISyncType>();
  f("itemID", &ItemLevelDetails::ItemID);
  f("baseStatDetails", &ItemLevelDetails::BaseStatDetails);
  f("increasePerLevel", &ItemLevelDetails::IncreasePerLevel);
  f("specialIncreasePerLevel", &ItemLevelDetails::SpecialIncreasePerLevel);
  f("specialIncreaseGap", &ItemLevelDetails::SpecialIncreaseGap);
  f("baseCost", &ItemLevelDetails::BaseCost);
  f("baseCostIncrease", &ItemLevelDetails::BaseCostIncrease);
  f("consumableCost", &ItemLevelDetails::ConsumableCost);
}

}  // namespace corvane::crafting
