/*
 * Draws one portrait tile: it loads the picture, places and tints the tile by a share of the way,
 * and turns a click into a signal. It keeps the pilot it was given, so that the row's controller
 * can compare it with the unit's and reload only on a difference. The places to move between come
 * from the caller.
 */
#include "game/guards/pilot/pilot_visual.h"

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/items/item_signals.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::guards {

CORVANE_COMPONENT(PilotVisual);

void PilotVisual::Describe(Fields<PilotVisual>& f) {
  f("image", &PilotVisual::_image).Required();
  f("inactiveColor", &PilotVisual::_inactiveColor).Required();
  f.Operation("OnClicked", &PilotVisual::OnClicked);
}

void PilotVisual::OnCreate(int index) {
  Node().SetName(fmt::format("PilotVisual {}", index));
}

void PilotVisual::ChangePilot(std::optional<items::ItemData> pilot) {
  _currentItem = std::move(pilot);
  data::ShowSprite(_image, _uiAssetService->GetPilotPortrait(_currentItem));
}

void PilotVisual::MoveAndResizeByPercentage(const engine::RectTransform& start, const engine::RectTransform& target,
                                            float percentage) const {
  engine::RectTransform& rect = *engine::RectTransform::Of(&Node());
  // A share of 0 gives the start and 1 the target: from x = 0 to x = 200, a share of 0.25 gives
  // 50.
  rect.SetAnchoredPosition(engine::Lerp(start.AnchoredPosition(), target.AnchoredPosition(), percentage));
  rect.SetSizeDelta(engine::Lerp(start.SizeDelta(), target.SizeDelta(), percentage));
}

void PilotVisual::ChangeColorFromActiveToInactiveByPercentage(float percentage) const {
  // White leaves the picture untinted, so 0 is the active look and 1 the full inactive colour.
  _image->SetColor(engine::Lerp(engine::Color::White, _inactiveColor, percentage));
}

void PilotVisual::OnClicked() const {
  // While the tutorial runs, a click has no effect.
  if (_ftueController->TutorialIsInProgress()) return;
  _signalBus->Fire(items::EmptyItemSelectedSignal{items::ItemCategory::Pilot});
}

}  // namespace corvane::guards
