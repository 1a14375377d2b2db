#include "game/items/item_texts.h"

#include "engine/text/localization.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::items {

std::string CalculatePowerAsString(const GSItem& item, int level) {
  return data::LocalizationHelper::FormatStatsNumber(GSItemExtension::CalculatePower(item, level));
}

std::string CalculatePowerModAsString(const GSItem& item) {
  return data::LocalizationHelper::FormatStatsNumber(GSItemExtension::CalculatePowerMod(item), true);
}

std::string GetLocalized(Currencies currency) {
  if (currency == Currencies::Credits) return engine::Localize("Common/StandardCurrency");
  if (currency == Currencies::Sparks) return engine::Localize("Common/PremiumCurrency");
  return {};
}

}  // namespace corvane::items
