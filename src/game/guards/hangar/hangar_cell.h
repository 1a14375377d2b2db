#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "core/factory.h"
#include "engine/scene/component.h"
#include "game/battle/battle_fwd.h"
#include "game/items/model/item_data.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::guards {

/// One pedestal of the hangar, for one unit's guard. The `HangarController` makes it, and borrows and returns the
/// guard.
class HangarCell final : public engine::Component {
 public:
  /// Takes the unit's `Index`.
  using Factory = corvane::Factory<Ref<HangarCell>(engine::Parent, int)>;

  static void Describe(Fields<HangarCell>& f);
  void OnCreate(int index);

  /// Stands the guard, if any, on the pedestal.
  void ChangeGuardGameObject(Ref<battle::IGuardObject> guard, std::optional<items::ItemData> item);
  void Show() const { SetActive(true); }
  void Hide() const { SetActive(false); }
  /// Selects the guard or its empty slot, except during the tutorial.
  void OnClicked() const;

  /// Empty also when the pool has taken the guard back.
  Ref<battle::IGuardObject> Guard() const;
  const std::optional<items::ItemData>& ItemData() const { return _itemData; }

 private:
  Ref<SignalBus> _signalBus;
  Ref<tutorial::IFTUEController> _ftueController;
  Ref<engine::SceneObject> _pedestal;
  std::optional<items::ItemData> _itemData;

 public:
  using Services = engine::Injected<&HangarCell::_signalBus, &HangarCell::_ftueController>;
};

}  // namespace corvane::guards
