/*
 * Draws a picture in the frame of its quality, with stars, a shard mark and corners for level and
 * amount. Every way of filling the tile passes through the Show that takes a picture, which resets
 * it to a bare framed picture. The other two then add an item's details or dim the picture, so
 * they must call it first.
 */
#include "game/ui/molecules/item_tile.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/molecules/molecule.h"

namespace corvane::ui {
namespace {

constexpr float EmptySlotOpacity = 0.35f;

// Depends on the enum's order: the categories from Weapon to Sensor have levels.
bool HasLevels(items::ItemCategory category) {
  return category >= items::ItemCategory::Weapon && category <= items::ItemCategory::Sensor;
}

/// A corner's label lies on a plate of its own.
void ShowCorner(const engine::Label& label, bool shown) {
  label.Node().GetParent()->SetActive(shown);
}

}  // namespace

CORVANE_COMPONENT(StarsPanel);
CORVANE_COMPONENT(ItemTile);

// The stars are the child nodes. With five children, 3 shows the first three, 7 shows all five and
// 0 hides them all.
void StarsPanel::SetStars(int count) {
  for (int i = 0; i < Node().ChildCount(); ++i) Node().Child(i).SetActive(i < count);
}

// All parts are required, which is why the methods below use them without null checks.
void ItemTile::Describe(Fields<ItemTile>& f) {
  f("frame", &ItemTile::_frame).Required();
  f("glow", &ItemTile::_glow).Required();
  f("picture", &ItemTile::_picture).Required();
  f("shardMark", &ItemTile::_shardMark).Required();
  f("level", &ItemTile::_level).Required();
  f("amount", &ItemTile::_amount).Required();
  f("stars", &ItemTile::_stars).Required();
}

void ItemTile::Show(const items::ItemData& item) {
  const items::GSItem entry = _catalogue->Complete(item).GameItemData;
  // A missing rating takes the frame of rating 1, yet shows no stars below.
  Show(_assets->GetItemIcon(entry), entry.StarRating.value_or(1));
  const bool isShard = entry.Category() == items::ItemCategory::Shard;
  _shardMark->SetActive(isShard);
  _stars->SetStars(isShard ? 0 : entry.StarRating.value_or(0));
  // A missing level is written as level 1.
  _level->SetText(data::LocalizationHelper::FormatLevel(item.Level.value_or(1)));
  ToggleLevel(HasLevels(entry.Category()));
}

void ItemTile::Show(Async<engine::Sprite> picture, int starRating) {
  const data::QualityAssets quality = _assets->GetQualityAssetsOfRating(starRating);
  quality->ApplyBorder(_frame, items::ShapeId::Default);
  _glow->SetMaterial(quality->Material);
  // Undoes the dimming that ShowEmpty may have left.
  Picture()->SetAlpha(1);
  SetPicture(std::move(picture));
  _shardMark->SetActive(false);
  _stars->SetStars(0);
  ToggleLevel(false);
  SetAmount({});
}

// Without a category the slot gets an empty load in place of a sign.
void ItemTile::ShowEmpty(std::optional<items::ItemCategory> category, int starRating) {
  Show(category ? _assets->GetCategoryIcon(*category) : Async<engine::Sprite>(), starRating);
  // Must follow Show, which sets the picture back to full opacity.
  Picture()->SetAlpha(EmptySlotOpacity);
}

Ref<engine::Image> ItemTile::Picture() const {
  return _picture->GetImage();
}

void ItemTile::SetPicture(Async<engine::Sprite> picture) {
  // The molecule shows its picture as the override sprite, as it does for the other widgets made of it.
  data::ShowOverrideSprite(Picture(), std::move(picture));
}

void ItemTile::SetAmount(const std::string& text) {
  _amount->SetText(text);
  // A later ToggleAmount can still override this until the next text is set.
  ToggleAmount(!text.empty());
}

void ItemTile::HideStars() {
  _stars->SetStars(0);
}
void ItemTile::ToggleShardMark(bool enable) {
  _shardMark->SetActive(enable);
}
void ItemTile::ToggleAmount(bool enable) {
  ShowCorner(*_amount, enable);
}
void ItemTile::ToggleLevel(bool enable) {
  ShowCorner(*_level, enable);
}

}  // namespace corvane::ui
