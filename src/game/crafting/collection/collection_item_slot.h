#pragma once

#include "core/shared.h"
#include "engine/scene/component.h"
#include "game/guards/model/unit.h"

namespace corvane {
class SignalBus;
}
namespace corvane::guards {
class IEquipmentController;
}  // namespace corvane::guards
namespace corvane::ui {
class ItemTile;
}

namespace corvane::crafting {

class ICraftingService;

/// The pilot's or a piece of equipment's place on a collection card. A tap opens the item screen for it.
class CollectionItemSlot final : public engine::Component {
 public:
  static void Describe(Fields<CollectionItemSlot>& f);
  void Construct(Ref<SignalBus> bus, Ref<ICraftingService> crafting, Ref<guards::IEquipmentController> equipment);

  void Populate(const Shared<guards::Unit>& unit);
  void OnClicked();

 private:
  void WarnOfAStepWithoutItsShard(const items::ItemData& pilot);

  Ref<SignalBus> _bus;
  Ref<ICraftingService> _crafting;
  Ref<guards::IEquipmentController> _equipment;

  Ref<ui::ItemTile> _tile;
  Ref<engine::SceneObject> _plusIcon;
  /// Shown while the pilot has the shards for its next star.
  Ref<engine::SceneObject> _upgradeMark;
  items::ItemCategory _itemCategory = items::ItemCategory::Default;
  int _unitIndex = 0;
  bool _isUpgradeable = false;
};

}  // namespace corvane::crafting
