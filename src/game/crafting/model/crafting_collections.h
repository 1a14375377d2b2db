#pragma once

#include "game/crafting/model/crafting_details.h"
#include "game/crafting/model/item_level_details.h"
#include "game/data/model/collection.h"

namespace corvane::crafting {

using EquipmentCraftingDetailsCache = data::Collection<EquipmentCraftingDetails, "EquipmentCraftingDetails">;
using BaseCraftingDetailsCollection = data::Collection<BaseCraftingDetails, "BaseCraftingDetails">;
using ItemLevelDetailsCache = data::Collection<ItemLevelDetails, "ItemLevelDetails">;

}  // namespace corvane::crafting
