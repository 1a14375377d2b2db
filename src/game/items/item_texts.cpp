/*
 * Puts an item's name or description on a label through a function that asks the catalogue, not as
 * a fixed string.
 */
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "game/items/i_game_item_service.h"

namespace corvane::items {

// The function copies the item but refers to the catalogue, which must therefore outlive it.
void ShowItemName(engine::Label& label, IGameItemService& catalogue, const ItemData& item) {
  engine::ShowLocalized(label, {&label, [&catalogue, item] { return catalogue.GetItemName(item); }});
}

void ShowItemDescription(engine::Label& label, IGameItemService& catalogue, const ItemData& item) {
  engine::ShowLocalized(label, {&label, [&catalogue, item] { return catalogue.GetItemDescription(item); }});
}

}  // namespace corvane::items
