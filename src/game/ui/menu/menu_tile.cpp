/*
 * Fills a row with tiles by adding up their percentages, and registers the fields that templates
 * can set.
 */
#include "game/ui/menu/menu_tile.h"

#include "engine/scene/component_type.h"

namespace corvane::ui {

CORVANE_COMPONENT(MenuTile);
CORVANE_COMPONENT(MenuTileContainer);
CORVANE_COMPONENT(UsedInTutorialState);

void MenuTile::Describe(Fields<MenuTile>& f) {
  f("share", &MenuTile::Size);
  f("isFocus", &MenuTile::IsFocus);
}

void UsedInTutorialState::Describe(Fields<UsedInTutorialState>& f) {
  f("state", &UsedInTutorialState::_state);
}

bool MenuTileContainer::HasCapacity(int capacity, MenuTile::ESize size) {
  // `capacity` is the share already used: 33 + 66 = 99 still fits, 66 + 50 = 116 does not. A
  // refused tile keeps its parent and its Container.
  return capacity + std::to_underlying(size) <= std::to_underlying(MenuTile::ESize::Fill_100);
}

bool MenuTileContainer::TryAddTile(MenuTile& tile) {
  if (!HasCapacity(_capacity, tile.Size)) return false;
  _capacity += std::to_underlying(tile.Size);
  tile.Node().SetParent(this);
  tile.Container = this;
  return true;
}

}  // namespace corvane::ui
