#include "game/items/item_texts.h"

#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_game_item_service.h"

namespace corvane::items {

std::string CalculatePowerAsString(const GSItem& item, int level) {
  return data::LocalizationHelper::FormatStatsNumber(GSItemExtension::CalculatePower(item, level));
}

std::string CalculatePowerModAsString(const GSItem& item) {
  return data::LocalizationHelper::FormatStatsNumber(GSItemExtension::CalculatePowerMod(item), true);
}

void ShowItemName(engine::Label& label, IGameItemService& catalogue, const ItemData& item) {
  engine::ShowLocalized(label, {&label, [&catalogue, item] { return catalogue.GetItemName(item); }});
}

void ShowItemDescription(engine::Label& label, IGameItemService& catalogue, const ItemData& item) {
  engine::ShowLocalized(label, {&label, [&catalogue, item] { return catalogue.GetItemDescription(item); }});
}

}  // namespace corvane::items
