#pragma once

#include <vector>

#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/crafting/crafting_fwd.h"
#include "game/crafting/model/costs.h"
#include "game/items/i_inventory_controller.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class IGameItemService;

/// One item of a price: how many the player holds against how many are needed. It follows the inventory.
class CraftingComponent final : public engine::Component, public IInventoryObserver {
 public:
  static void Describe(Fields<CraftingComponent>& f);

  void SetData(const crafting::ItemCost& cost);
  /// A selected component shows the way back.
  void SetSelected(bool selected);
  void UpdateInventory(const std::vector<ItemData>& changes) override;

  const ItemData& Item() const { return _item; }
  bool IsCostMet() const { return _held >= _needed; }
  /// Its own recipe; empty when it cannot be crafted.
  const std::vector<Shared<crafting::Costs>>& CraftingCosts() const { return _craftingCosts; }
  engine::Transform& FeedbackTransform() const;

  Event<> OnTapped;
  Event<> OnCountChanged;

 private:
  void OnClick() { OnTapped(); }
  void SetCost();

  Ref<IInventoryController> _inventory;
  Ref<crafting::ICraftingService> _crafting;
  Ref<IGameItemService> _catalogue;

  Ref<ui::ItemTile> _tile;
  Ref<engine::Label> _count;
  Ref<engine::SceneObject> _craftable;
  Ref<engine::SceneObject> _back;
  engine::Color _sufficientColor;
  engine::Color _insufficientColor;

  ItemData _item;
  std::vector<Shared<crafting::Costs>> _craftingCosts;
  std::int64_t _held = 0;
  std::int64_t _needed = 0;

 public:
  using Services =
      engine::Injected<&CraftingComponent::_inventory, &CraftingComponent::_crafting, &CraftingComponent::_catalogue>;
};

}  // namespace corvane::items
