#pragma once

#include <vector>

#include "game/items/model/item_data.h"

namespace corvane::items {

/// The stars of a chain, lowest first (ties in chain order), each unlocked if one of the held items is it unlocked.
std::vector<ItemData> ChainStars(const std::vector<GSItem>& chain, const std::vector<ItemData>& held);

}  // namespace corvane::items
