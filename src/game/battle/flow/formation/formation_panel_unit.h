#pragma once

#include "core/async.h"
#include "core/factory.h"
#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"
#include "game/app/app_fwd.h"
#include "game/battle/playback/i_guard_parts.h"
#include "game/guards/guards_fwd.h"
#include "game/guards/model/unit.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

class FormationSidePanel;
class GuardObject;
class Tile;

/// The card of a unit in the side panel, and that unit's guard on the grid. The card shows only while the unit is
/// neither placed nor dragged.
class FormationPanelUnit final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;
  /// A card from the card template, under the panel's content.
  using Factory = corvane::Factory<Ref<FormationPanelUnit>(engine::Parent)>;
  /// The card's width while it shows.
  static constexpr float ShownWidth = 168;

  static void Describe(Fields<FormationPanelUnit>& f);

  /// Borrows the guard, which the panel gives back. In the first formation a unit whose guard is still locked counts
  /// as fully equipped.
  Async<> Initialize(Shared<guards::Unit> unit, Ref<FormationSidePanel> panel, bool lockIrrelevant = false);
  /// Brings the guard and the card into line with the unit's location.
  void ShowPlacement();

  const Shared<guards::Unit>& Unit() const { return _unit; }
  const Ref<GuardObject>& Guard() const { return _guard; }
  /// Empty off the grid. During a drag, the tile that it came from.
  Ref<Tile> GuardsLocationTile() const;
  bool IsPlaced() const { return _unit->IsPlaced() && !_isDragging; }
  /// Only such a unit is selected, dragged or shown in detail; one that has lost an item elsewhere is not.
  bool IsUnitFullyEquipped() const;

  void SetSelected(bool selected);

  void PlayUnslotSound() const;

  void OnBeginDrag();
  /// Without a point the guard is out of sight.
  void OnDrag(std::optional<glm::vec3> groundPoint, const Ref<Tile>& tile);
  /// Anything but one of the player's tiles takes the unit off the grid. A drop on one of them sounds as a slot,
  /// whether the rules take it or not; one over the squad's limit is also turned away with the unslot sound.
  void OnEndDrag(const Ref<Tile>& tile);

 private:
  void ShowDetailedItem();
  bool IsShownInPanel() const { return !_unit->IsPlaced() && !_isDragging; }
  /// Shows or collapses the card as the unit stands once the wait is over.
  Routine SetVisibilityAfterWait();
  void SetVisibility(bool visible);

  Ref<app::IAudioController> _audio;
  Ref<guards::IGuardLoadingService> _guardPool;
  Ref<SignalBus> _signalBus;
  Ref<app::IAnalyticsController> _analytics;

  Ref<ui::ItemTile> _portrait;
  std::string _slotSound;
  std::string _unslotSound;

  Shared<guards::Unit> _unit;
  Ref<FormationSidePanel> _panel;
  Ref<GuardObject> _guard;
  bool _isDragging = false;
  bool _isVisible = true;
  bool _lockIrrelevant = false;

 public:
  using Services = engine::Injected<&FormationPanelUnit::_audio, &FormationPanelUnit::_guardPool,
                                    &FormationPanelUnit::_signalBus, &FormationPanelUnit::_analytics>;
};

/// On the guard of a card: leads from what the pointer has hit back to the card.
class GuardInteractionHandler final : public engine::Component, public IGuardAttachment {
 public:
  Ref<FormationPanelUnit> PanelUnit;
};

}  // namespace corvane::battle
