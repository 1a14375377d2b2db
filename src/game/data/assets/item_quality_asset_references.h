#pragma once

#include <vector>

#include "core/fields_fwd.h"
#include "core/ref.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic_material.h"
#include "game/items/model/item_category.h"
#include "game/items/model/item_quality.h"

namespace corvane::data {

/// The look of one item quality, from assets/settings/item_qualities.xml. `UiAssetService` chooses among them.
struct ItemQualityAssetReferences {
  static void Describe(Fields<ItemQualityAssetReferences>& f);

  /// The frame of the items of one shape, white so that a quality can tint it.
  struct ShapeSprites {
    static void Describe(Fields<ShapeSprites>& f);

    items::ShapeId Shape = items::ShapeId::Default;
    engine::Sprite Border;
    engine::Sprite Background;
  };

  static std::vector<Shared<const ItemQualityAssetReferences>> LoadAll();

  /// Each ignores a missing image.
  void ApplyBorder(const Ref<engine::Image>& image, items::ShapeId shape) const;
  void ApplyShapeBackground(const Ref<engine::Image>& image, items::ShapeId shape) const;
  void ApplyGradientShape(const Ref<engine::Image>& image, items::ShapeId shape) const;

  items::ItemQuality Quality = items::ItemQuality::Neutral;
  /// Its `Tint` is the quality's colour.
  engine::GraphicMaterial Material;
  engine::Color FontColor;
  engine::Color ShapeBackgroundColor;
  /// A card's face and line, in the quality's colour already.
  engine::Sprite Border;
  std::vector<ShapeSprites> Shapes;
};

using QualityAssets = Shared<const ItemQualityAssetReferences>;

}  // namespace corvane::data
