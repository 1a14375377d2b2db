#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/items/model/item_data.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class IGameItemService;

/// An item's `tile` and `itemName`, and whichever of `kind`, `power` and `description` lie below it, in the colour of
/// its quality. The template "items/heading" is the usual arrangement.
class ItemHeading final : public engine::Component {
 public:
  static void Describe(Fields<ItemHeading>& f);

  /// Takes an item with its catalogue entry. A locked pilot is grey, and has no stars.
  void Show(const ItemData& item);
  ui::ItemTile& Tile() const { return *_tile; }

 private:
  Ref<IGameItemService> _catalogue;
  Ref<data::UiAssetService> _assets;

  Ref<ui::ItemTile> _tile;
  Ref<engine::Label> _itemName;
  Ref<engine::Label> _kind;
  Ref<engine::Label> _power;
  Ref<engine::Label> _description;

 public:
  using Services = engine::Injected<&ItemHeading::_catalogue, &ItemHeading::_assets>;
};

}  // namespace corvane::items
