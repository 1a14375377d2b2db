#pragma once

#include <optional>

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::ui {
class ImageMolecule;
}

namespace corvane::ui {

/// A row of as many stars as an item has: `<Include template="items/stars"/>`. They shrink to fit its width.
class StarsPanel final : public engine::Component {
 public:
  void SetStars(int count);
};

/// The picture of an item in the frame of its quality, with its stars, and its level and amount in the corners.
/// It takes no input, and is the face of anything that shows an item or a reward:
///
///     <Include template="items/tile" id="tile" size="104"/>
class ItemTile final : public engine::Component {
 public:
  static void Describe(Fields<ItemTile>& f);

  /// Picture, frame, stars and, for equipment, the level. It clears the amount.
  void Show(const items::ItemData& item);
  /// Anything else, such as a currency: no stars and no corners.
  void Show(Async<engine::Sprite> picture, int starRating);
  /// The dimmed sign of what belongs into an empty slot.
  void ShowEmpty(std::optional<items::ItemCategory> category, int starRating = 0);

  void SetPicture(Async<engine::Sprite> picture);
  /// An empty text hides the corner.
  void SetAmount(const std::string& text);
  void ToggleShardMark(bool enable);
  void HideStars();
  void ToggleAmount(bool enable);
  void ToggleLevel(bool enable);

  Ref<engine::Image> Picture() const;

 private:
  Ref<items::IGameItemService> _catalogue;
  Ref<data::UiAssetService> _assets;
  Ref<engine::Image> _frame;
  Ref<engine::Image> _glow;
  Ref<ui::ImageMolecule> _picture;
  Ref<engine::SceneObject> _shardMark;
  Ref<engine::Label> _level;
  Ref<engine::Label> _amount;
  Ref<StarsPanel> _stars;

 public:
  using Services = engine::Injected<&ItemTile::_catalogue, &ItemTile::_assets>;
};

}  // namespace corvane::ui
