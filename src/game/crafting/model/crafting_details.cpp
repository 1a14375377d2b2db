/*
 * Binds the star chain steps and the material recipes to the field names of their synced
 * documents. Both include the fields of their sync base.
 */
#include "game/crafting/model/crafting_details.h"

#include "core/fields.h"

namespace corvane::crafting {

void EquipmentCraftingDetails::Describe(Fields<EquipmentCraftingDetails>& f) {
  f.Base<data::ISyncType>();
  f("itemID", &EquipmentCraftingDetails::ItemID);
  f("nextStarRatingID", &EquipmentCraftingDetails::NextStarRatingID);
  f("featuredCost", &EquipmentCraftingDetails::FeaturedCost);
  f("isHighestStarRating", &EquipmentCraftingDetails::IsHighestStarRating);
  // The entries are polymorphic, so each is read as the kind that its "type" names in
  // `Costs::Describe`.
  f("cost", &EquipmentCraftingDetails::Cost);
}

void BaseCraftingDetails::Describe(Fields<BaseCraftingDetails>& f) {
  f.Base<data::ISyncType>();
  f("craftID", &BaseCraftingDetails::CraftId);
  f("newItemID", &BaseCraftingDetails::NewItemId);
  f("cost", &BaseCraftingDetails::Cost);
}

}  // namespace corvane::crafting
