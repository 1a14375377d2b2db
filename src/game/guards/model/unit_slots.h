#pragma once

#include <array>

#include "game/items/model/item_category.h"

namespace corvane::guards {

/// The categories for which a unit has a slot, in ascending order.
inline constexpr std::array SlotCategories{items::ItemCategory::Pilot,  items::ItemCategory::Guard,
                                           items::ItemCategory::Weapon, items::ItemCategory::Armour,
                                           items::ItemCategory::Core,   items::ItemCategory::Sensor};

}  // namespace corvane::guards
