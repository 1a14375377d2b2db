#pragma once

#include <vector>

#include "core/async.h"
#include "engine/scene/component.h"
#include "game/app/views/view_contracts.h"
#include "game/guards/hangar/hangar_cell.h"
#include "game/guards/hangar/i_arena_hangar.h"
#include "game/guards/model/unit.h"

namespace corvane::guards {

class GuardLoadingService;
class HangarArenaPlatform;
class ISquadController;

/// The 3D scene behind the menus: a cell for each unit that it is given, of which one shows, or else the arena's
/// platform. The root of the scene Hangar.
class HangarController final : public engine::Component, public app::IHangar, public IArenaHangar {
 public:
  /// Empty while that scene is not loaded.
  static Ref<HangarController> Current();

  static void Describe(Fields<HangarController>& f);

  /// Makes the cells anew, with the signature unit's shown. No units give one empty cell.
  Async<> Initialize(std::vector<Shared<Unit>> units, Callback<void()> completion = {});
  void Populate(Callback<void()> onPopulated) override;
  void Cleanup() override;
  bool IsHangarPopulated() const override { return !_hangarCells.empty(); }

  /// Gives each cell the guard of the unit at its list position.
  Async<> UpdateGuardGameObjects(std::vector<Shared<Unit>> units);
  /// Shows the cell at that list position: none for a negative one, the first for one beyond the last.
  void AssignPositionedHangarCells(int index);

  /// The object of the model that stands in a cell for this guard; empty while none does.
  Ref<engine::SceneObject> GuardOf(const items::ItemData& guard) const;

  void SetToArenaState() override;
  void SetToHangarState() override;
  Ref<IArenaPlatform> ArenaPlatform() const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnUpdateHangarGuards();
  void ClearCells();
  Async<> Furnish(Ref<HangarCell> cell, Unit::Slot item);

  Ref<HangarCell::Factory> _hangarCellFactory;
  Ref<GuardLoadingService> _guardFactory;
  Ref<SignalBus> _signalBus;
  Ref<ISquadController> _squadController;
  Ref<engine::SceneObject> _hangarCellsParent;
  Ref<HangarArenaPlatform> _arenaPlatform;
  std::vector<Ref<HangarCell>> _hangarCells;
  /// Set in the scene: every populating of the cells asks the player to quit and update.
  bool _needsRestart = false;

 public:
  using Services = engine::Injected<&HangarController::_hangarCellFactory, &HangarController::_guardFactory,
                                    &HangarController::_signalBus, &HangarController::_squadController>;
};

}  // namespace corvane::guards
