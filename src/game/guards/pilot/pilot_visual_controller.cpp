/*
 * Lays out a row of pilot portraits around a middle tile and slides them between fixed places.
 * Initialize makes the tiles, fills them and picks the middle; Move then shifts the middle tile
 * and its neighbours from their resting places. Tiles and units are matched by list position, so
 * later lists must keep the order of the first. While enabled, the row also refreshes its
 * portraits on a signal.
 */
#include "game/guards/pilot/pilot_visual_controller.h"

#include <cmath>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "game/guards/hangar/hangar_signals.h"
#include "game/guards/i_squad_controller.h"

namespace corvane::guards {
namespace {

// The centre of the five places. A side of -1 to 1 plus a step of one reaches indexes 0 to 4, so
// fewer places would make the lookup in Move throw.
constexpr int MiddleTarget = 2;

}  // namespace

CORVANE_COMPONENT(PilotVisualController);

void PilotVisualController::Describe(Fields<PilotVisualController>& f) {
  f("targets", &PilotVisualController::_targets).Required();
}

void PilotVisualController::OnEnable() {
  _signalBus->Subscribe<UpdatePilotVisualsSignal>({this, &PilotVisualController::OnUpdatePilotVisuals});
}

void PilotVisualController::OnDisable() {
  _signalBus->UnsubscribeAll(*this);
}

void PilotVisualController::OnUpdatePilotVisuals() {
  UpdatePortraits(_squadController->Squad()->Units);
}

void PilotVisualController::Initialize(const std::vector<Shared<Unit>>& units, int index) {
  if (std::exchange(_isInitialized, true)) return;
  for (const Shared<Unit>& unit : units) _pilotVisuals.push_back(_pilotVisualFactory->Create(this, unit->Index));
  UpdatePortraits(units);
  AssignPositionedPilotVisuals(index);
}

void PilotVisualController::AssignPositionedPilotVisuals(int index) {
  _middle = index >= 0 && index < std::ssize(_pilotVisuals) ? std::optional(index) : std::nullopt;
  // The counter advances only if there is a middle; without one the test is false for each tile
  // anyway. Index 3 shows tiles 2, 3 and 4.
  for (int i = 0; const Ref<PilotVisual>& tile : _pilotVisuals) tile->SetActive(_middle && std::abs(i++ - index) <= 1);
  // The last sibling is drawn on top, so the middle tile covers its neighbours where they overlap.
  if (_middle) _pilotVisuals[static_cast<std::size_t>(index)]->Node().SetAsLastSibling();
  Move(0);
}

void PilotVisualController::UpdatePortraits(const std::vector<Shared<Unit>>& units) {
  for (std::size_t i = 0; i < units.size() && i < _pilotVisuals.size(); ++i) {
    const Unit::Slot& pilot = units[i]->Pilot;
    // A unit whose pilot came off shows none.
    if (pilot != _pilotVisuals[i]->CurrentItem()) _pilotVisuals[i]->ChangePilot(pilot);
  }
}

void PilotVisualController::Move(float percentage) {
  if (!_middle) return;
  const int step = percentage > 0 ? -1 : 1;
  const float share = std::abs(percentage);
  const auto target = [this](int side) { return _targets.at(MiddleTarget + side); };
  for (const int side : {-1, 0, 1}) {
    const int position = *_middle + side;
    if (position < 0 || position >= std::ssize(_pilotVisuals)) continue;
    const PilotVisual& tile = *_pilotVisuals[static_cast<std::size_t>(position)];
    // At Move(0.25) the step is -1: the middle tile goes a quarter of the way from place 2 to 1,
    // the right one from 3 to 2 and the left one from 1 to 0.
    tile.MoveAndResizeByPercentage(*target(side), *target(side + step), share);
    const bool arrives = side + step == 0;
    // At a share of 0.25 the middle tile has a quarter of the tint, the arriving one three
    // quarters, and the third stays fully dimmed.
    tile.ChangeColorFromActiveToInactiveByPercentage(side == 0 ? share : arrives ? 1 - share : 1);
  }
}

}  // namespace corvane::guards
