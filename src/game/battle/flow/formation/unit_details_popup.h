#pragma once

#include <vector>

#include "core/signal_bus.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/ui/ui_component.h"
#include "game/battle/flow/formation/unit_details_popup_signal.h"
#include "game/guards/guards_fwd.h"
#include "game/items/items_fwd.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

/// One unit in full: its six items, its special attacks, and the tiles that its pilot may stand on.
class UnitDetailsPopup final : public ui::BasePopup {
 public:
  using Signal = UnitDetailsPopupSignal;
  using StateSignal = UnitDetailsPopupStateSignal;

  static void Describe(Fields<UnitDetailsPopup>& f);

  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  void OnClosed() override;
  void ChangeUnit(int step);
  /// Empty when there is none that may be shown.
  Shared<guards::Unit> Neighbour(int step) const;
  void UpdateUnitValues();
  void ShowSpecialAttacks();
  void ShowPositions();

  Ref<items::IGameItemService> _catalogue;
  Ref<guards::ISquadController> _squads;
  Ref<SignalBus> _signalBus;

  Ref<engine::Label> _unitName;
  Ref<engine::Label> _description;
  Ref<engine::Label> _starRating;
  Ref<ui::ItemTile> _guard;
  Ref<ui::ItemTile> _pilot;
  /// Weapon, armour, core, sensor.
  std::vector<Ref<ui::ItemCard>> _items;
  /// Column by column.
  std::vector<Ref<engine::Image>> _positions;
  engine::Color _validColor;
  engine::Color _invalidColor;
  Ref<engine::SceneObject> _previous;
  Ref<engine::SceneObject> _next;

  Shared<guards::Squad> _currentSquad;
  Shared<guards::Unit> _currentUnit;

 public:
  using Services =
      engine::Injected<&UnitDetailsPopup::_catalogue, &UnitDetailsPopup::_squads, &UnitDetailsPopup::_signalBus>;
};

/// Sizes the popup's background to the interface root, keeping its width.
class UnitPopupBackgroundHeightSetter final : public engine::UiComponent {
 public:
  static void Describe(Fields<UnitPopupBackgroundHeightSetter>& f);

  /// Its offset from the root's top and bottom; a root below the least height that the background wants gets all of
  /// that height, no more than the root has.
  static float HeightFor(float rootHeight, float offset);

 private:
  void OnEnable() override;

  float _offset = 20;
};

}  // namespace corvane::battle
