#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/guards/model/unit.h"
#include "game/guards/pilot/pilot_visual.h"

namespace corvane::guards {

class ISquadController;

/// The equipment screen's row of pilot portraits, which slides as the player swipes between units: the current unit's
/// in the middle, its neighbours' dimmed at the sides. The template guards/pilot_row.
class PilotVisualController final : public engine::Component {
 public:
  static void Describe(Fields<PilotVisualController>& f);

  /// Makes a tile for each unit, around the one at that list position. Only the first call counts.
  void Initialize(const std::vector<Shared<Unit>>& units, int index);
  /// Shows the tile at that list position and its neighbours, at rest; none for a position without a tile.
  void AssignPositionedPilotVisuals(int index);
  /// Reloads the tiles whose unit has another pilot, or none, now.
  void UpdatePortraits(const std::vector<Shared<Unit>>& units);
  /// Follows a swipe, as a share of one unit's width. A positive one moves the tiles to the left.
  void Move(float percentage);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdatePilotVisuals();

  Ref<PilotVisual::Factory> _pilotVisualFactory;
  Ref<ISquadController> _squadController;
  Ref<SignalBus> _signalBus;
  /// Five places, from the far left to the far right, anchored as the tiles are.
  std::vector<Ref<engine::RectTransform>> _targets;
  std::vector<Ref<PilotVisual>> _pilotVisuals;
  std::optional<int> _middle;
  bool _isInitialized = false;

 public:
  using Services = engine::Injected<&PilotVisualController::_pilotVisualFactory,
                                    &PilotVisualController::_squadController, &PilotVisualController::_signalBus>;
};

}  // namespace corvane::guards
