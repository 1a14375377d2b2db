/*
 * Turns the loosely typed data of a screen change into parameters for the item screen and settles
 * which category it opens on.
 */
#include "game/items/model/item_view_on_load_params.h"

#include "core/enum_names.h"
#include "core/log.h"
#include "game/items/model/item_list.h"

namespace corvane::items {

ItemViewOnLoadParams ReadItemViewParams(const std::any& data) {
  // The pointer form of `any_cast` gives null for another type instead of throwing, so empty data
  // falls through to the defaults.
  if (const auto* params = std::any_cast<ItemViewOnLoadParams>(&data)) return *params;
  if (const auto* category = std::any_cast<ItemCategory>(&data)) return {.ItemCategory = *category};
  if (const auto* option = std::any_cast<GotoOptions>(&data)) return {.GoToOption = *option};
  return {};
}

ItemCategory OpeningCategory(ItemCategory asked) {
  if (IsListed(asked)) return asked;
  Log::Error("ItemView: Invalid category {}", EnumName(asked));
  return ItemCategory::Weapon;
}

}  // namespace corvane::items
