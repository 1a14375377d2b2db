/*
 * Fills a heading from one item, with the quality's font colour on kind and power, and rewrites
 * its parts on each call so that it can pass from item to item.
 */
#include "game/items/widgets/item_heading.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/items/i_game_item_service.h"
#include "game/items/model/item_list.h"
#include "game/ui/item_texts.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::items {
namespace {

std::string PowerOf(const ItemData& item) {
  if (item.GameItemData.IsPilotOrGuard()) return ui::CalculatePowerModAsString(item.GameItemData);
  // Unlike a pilot or guard, another item needs a level for its power; without one the text is
  // empty, not computed for level 1.
  return item.Level ? ui::CalculatePowerAsString(item.GameItemData, *item.Level) : std::string();
}

}  // namespace

CORVANE_COMPONENT(ItemHeading);

void ItemHeading::Describe(Fields<ItemHeading>& f) {
  f("tile", &ItemHeading::_tile).Required();
  f("itemName", &ItemHeading::_itemName).Required();
  f("kind", &ItemHeading::_kind);
  f("power", &ItemHeading::_power);
  f("description", &ItemHeading::_description);
}

void ItemHeading::Show(const ItemData& item) {
  const bool isLocked = IsLockedPilot(item);
  if (isLocked) {
    _tile->Show(_assets->GetItemIcon(item), 0);
  } else {
    _tile->Show(item);
  }
  // Set on each call, not only for a locked pilot, or the grey would stay when the next item is
  // shown in the same tile.
  _tile->Picture()->Node().GetOrAddComponent<engine::GreyEffect>().SetEnabled(isLocked);
  ShowItemName(*_itemName, *_catalogue, item);

  const engine::Color color = _assets->GetQualityAssets(item.GameItemData)->FontColor;
  if (_kind) {
    _kind->SetText(_catalogue->GetItemCategory(item));
    _kind->SetColor(color);
  }
  if (_power) {
    _power->SetText(PowerOf(item));
    _power->SetColor(color);
  }
  if (_description) ShowItemDescription(*_description, *_catalogue, item);
}

}  // namespace corvane::items
