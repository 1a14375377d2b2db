#pragma once

#include <string>

#include "game/items/model/currencies.h"
#include "game/items/model/gs_item.h"

namespace corvane::items {

/// As a stat number. For a pilot or a guard, use the modifier below.
std::string CalculatePowerAsString(const GSItem& item, int level);
/// "25%"; 0 for anything but a pilot or a guard.
std::string CalculatePowerModAsString(const GSItem& item);

}  // namespace corvane::items
