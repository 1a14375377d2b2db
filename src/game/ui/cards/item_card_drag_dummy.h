#pragma once

#include <optional>

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/data/assets/item_quality_asset_references.h"
#include "game/items/model/item_data.h"

namespace corvane::ui {

class StarsPanel;

/// The tile that follows the finger while a card is dragged: the item's picture in its quality's frame, without stars.
/// It stays hidden inside its card until a drag lifts it out.
///
///     <Include template="items/card_drag_dummy" id="ghost" size="100" active="false"/>
class ItemCardDragDummy final : public engine::Component {
 public:
  struct Data {
    Async<engine::Sprite> icon;
    data::QualityAssets quality;
    items::ItemData item;
  };

  static void Describe(Fields<ItemCardDragDummy>& f);

  void Setup(Async<engine::Sprite> icon, const data::QualityAssets& quality, const items::ItemData& item);
  void Setup(Data data);

  /// The item it was last set up with.
  const std::optional<items::ItemData>& Item() const { return _item; }

 private:
  Ref<engine::Image> _image;
  Ref<engine::Image> _border;
  Ref<StarsPanel> _stars;
  std::optional<items::ItemData> _item;
};

}  // namespace corvane::ui
