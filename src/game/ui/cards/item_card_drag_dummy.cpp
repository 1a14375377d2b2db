/*
 * Fills the ghost with a copy of the item, its icon, which may still be loading, and the frame of
 * its quality; the overload taking Data unpacks it into the other.
 */
#include "game/ui/cards/item_card_drag_dummy.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::ui {

CORVANE_COMPONENT(ItemCardDragDummy);

void ItemCardDragDummy::Describe(Fields<ItemCardDragDummy>& f) {
  f("image", &ItemCardDragDummy::_image).Required();
  f("border", &ItemCardDragDummy::_border).Required();
  f("stars", &ItemCardDragDummy::_stars).Required();
}

void ItemCardDragDummy::Setup(Async<engine::Sprite> icon, const data::QualityAssets& quality,
                              const items::ItemData& item) {
  _item = item;
  data::ShowOverrideSprite(_image, std::move(icon));
  // Without quality assets the border keeps the look it had before.
  if (quality) quality->ApplyBorder(_border, items::ShapeId::Default);
  _stars->SetStars(0);
}

void ItemCardDragDummy::Setup(Data data) {
  // Data is taken by value, so its icon can be moved on.
  Setup(std::move(data.icon), data.quality, data.item);
}

}  // namespace corvane::ui
