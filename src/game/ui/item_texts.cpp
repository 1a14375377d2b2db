/*
 * Calculates an item's power or its modifier and passes it to the shared stat number format, the
 * modifier with `true` for its "25%" form.
 */
#include "game/ui/item_texts.h"

#include "game/data/localization/localization_helper.h"

namespace corvane::ui {

std::string CalculatePowerAsString(const items::GSItem& item, int level) {
  return data::LocalizationHelper::FormatStatsNumber(items::GSItemExtension::CalculatePower(item, level));
}

std::string CalculatePowerModAsString(const items::GSItem& item) {
  return data::LocalizationHelper::FormatStatsNumber(items::GSItemExtension::CalculatePowerMod(item), true);
}

}  // namespace corvane::ui
