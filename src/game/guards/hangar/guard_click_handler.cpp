#include "game/guards/hangar/guard_click_handler.h"

#include "game/guards/hangar/hangar_cell.h"

namespace corvane::guards {
namespace {

/// In screen pixels. From here on it is a drag.
constexpr float ClickDistanceThreshold = 50;

}  // namespace

void GuardClickHandler::OnPointerDown(const engine::PointerEvent& event) {
  _pressPosition = event.Position;
}

void GuardClickHandler::OnPointerUp(const engine::PointerEvent& event) {
  if (glm::distance(event.Position, _pressPosition) >= ClickDistanceThreshold) return;
  if (const auto cell = GetComponentInParent<HangarCell>()) cell->OnClicked();
}

}  // namespace corvane::guards
