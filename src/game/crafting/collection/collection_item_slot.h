#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/shared.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/guards/model/unit.h"
#include "game/ui/ui_fwd.h"

namespace corvane::crafting {

class CollectionPilotVisual;

/// The pilot's or a piece of equipment's place on a collection card: equipment as its tile, the pilot as its portrait.
/// A tap opens the item screen for it, at the pilot's upgrade while that is affordable.
class CollectionItemSlot final : public engine::Component {
 public:
  static void Describe(Fields<CollectionItemSlot>& f);

  /// The pilot's portrait shows once it is loaded; a later call wins over one still loading.
  void Populate(const Shared<guards::Unit>& unit);
  void OnClicked();

 private:
  /// Only a pilot's slot keeps the portrait.
  void Awake() override;
  void PopulatePilot(const guards::Unit::Slot& pilot);
  Async<> ShowPilot(items::ItemData pilot, int generation);

  Ref<SignalBus> _bus;
  Ref<data::UiAssetService> _assets;
  Ref<guards::IEquipmentController> _equipment;

  Ref<ui::ItemTile> _tile;
  Ref<engine::SceneObject> _plusIcon;
  /// Pilot slots only.
  Ref<CollectionPilotVisual> _pilotVisual;
  Ref<engine::SceneObject> _pilotButtonArea;
  items::ItemCategory _itemCategory = items::ItemCategory::Default;
  int _unitIndex = 0;
  int _generation = 0;

 public:
  using Services =
      engine::Injected<&CollectionItemSlot::_bus, &CollectionItemSlot::_assets, &CollectionItemSlot::_equipment>;
};

}  // namespace corvane::crafting
