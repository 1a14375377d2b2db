/*
 * Loads the look of each item quality from the settings and applies it to images. LoadAll joins
 * every quality with the common list of shape sprites and hands them out as shared, constant
 * objects. The Apply methods then pick a sprite through SpriteOf and choose the colour by shape,
 * since some sprites carry their colour already and others are white and need a tint.
 */
#include "game/data/assets/item_quality_asset_references.h"

#include <algorithm>

#include "engine/scene/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::data {

using items::ItemQuality;
using items::ShapeId;

namespace {

using ShapeSprites = ItemQualityAssetReferences::ShapeSprites;

// The layout of the settings file: shapes are listed once beside the qualities, not inside each,
// which is why ItemQualityAssetReferences::Describe has no key for them.
struct QualitySettings {
  std::vector<ItemQualityAssetReferences> Qualities;
  std::vector<ShapeSprites> Shapes;

  static void Describe(Fields<QualitySettings>& f) {
    f("qualities", &QualitySettings::Qualities).Required();
    f("shapes", &QualitySettings::Shapes);
  }
};

/// The shape's own sprite, or else the quality's border.
const engine::Sprite& SpriteOf(const ItemQualityAssetReferences& assets, ShapeId shape,
                               engine::Sprite ShapeSprites::* part) {
  // The result refers into assets and lives no longer than it does. A shape without an entry gets
  // Border even when its background was asked for.
  const auto sprites = std::ranges::find(assets.Shapes, shape, &ShapeSprites::Shape);
  return sprites == assets.Shapes.end() ? assets.Border : (*sprites).*part;
}

}  // namespace

void ItemQualityAssetReferences::ShapeSprites::Describe(Fields<ShapeSprites>& f) {
  f("shape", &ShapeSprites::Shape).Required();
  f("border", &ShapeSprites::Border).Required();
  f("background", &ShapeSprites::Background).Required();
}

void ItemQualityAssetReferences::Describe(Fields<ItemQualityAssetReferences>& f) {
  f("quality", &ItemQualityAssetReferences::Quality).Required();
  f("material", &ItemQualityAssetReferences::Material).Required();
  f("fontColor", &ItemQualityAssetReferences::FontColor).Required();
  f("shapeBackgroundColor", &ItemQualityAssetReferences::ShapeBackgroundColor).Required();
  f("border", &ItemQualityAssetReferences::Border).Required();
}

std::vector<QualityAssets> ItemQualityAssetReferences::LoadAll() {
  auto settings = engine::LoadSettings<QualitySettings>("settings/item_qualities");
  std::vector<QualityAssets> all;
  for (ItemQualityAssetReferences& assets : settings.Qualities) {
    // Copied, not moved, because every quality in the loop needs the same list.
    assets.Shapes = settings.Shapes;
    all.emplace_back(Share(std::move(assets)));
  }
  return all;
}

void ItemQualityAssetReferences::ApplyBorder(const Ref<engine::Image>& image, ShapeId shape) const {
  if (!image) return;
  const bool isColouredAlready = shape == ShapeId::Default || shape == ShapeId::Shard;
  image->SetSprite(SpriteOf(*this, shape, &ShapeSprites::Border));
  // Keeps the image's current alpha, so a faded image stays faded when its quality changes. The
  // two background methods set the colour whole, alpha included.
  image->SetColor((isColouredAlready ? engine::Color::White : Material.Tint).WithAlpha(image->Alpha()));
}

void ItemQualityAssetReferences::ApplyShapeBackground(const Ref<engine::Image>& image, ShapeId shape) const {
  if (!image) return;
  // A shard shows no background here; clearing both sprite and colour also removes what a reused
  // image showed before.
  if (shape == ShapeId::Shard) {
    image->SetSprite({});
    image->SetColor(engine::Color::Clear);
    return;
  }
  image->SetSprite(SpriteOf(*this, shape, &ShapeSprites::Background));
  image->SetColor(shape == ShapeId::Default ? engine::Color::White : ShapeBackgroundColor);
}

// Unlike ApplyShapeBackground, this makes no exception for shards and never tints.
void ItemQualityAssetReferences::ApplyGradientShape(const Ref<engine::Image>& image, ShapeId shape) const {
  if (!image) return;
  image->SetSprite(SpriteOf(*this, shape, &ShapeSprites::Background));
  image->SetColor(engine::Color::White);
}

}  // namespace corvane::data
