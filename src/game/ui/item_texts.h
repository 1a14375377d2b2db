#pragma once

#include <string>

#include "game/items/model/gs_item.h"

namespace corvane::ui {

/// As a stat number. For a pilot or a guard, use the modifier below.
std::string CalculatePowerAsString(const items::GSItem& item, int level);
/// "25%"; 0 for anything but a pilot or a guard.
std::string CalculatePowerModAsString(const items::GSItem& item);

}  // namespace corvane::ui
