/*
 * Keeps a marker over its target by placing it again in each LateUpdate, and hides it when there
 * is no target.
 */
#include "game/battle/playback/unit_selected_indicator.h"

#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/playback/screen/world_anchor.h"

namespace corvane::battle {

CORVANE_COMPONENT(UnitSelectedIndicator);

void UnitSelectedIndicator::Describe(Fields<UnitSelectedIndicator>& f) {
  f("height", &UnitSelectedIndicator::_height);
}

void UnitSelectedIndicator::SetTarget(Ref<engine::SceneObject> target) {
  _target = std::move(target);
  SetActive(static_cast<bool>(_target));
  // Placed at once, so the marker does not wait at the former target's place for the next update.
  LateUpdate();
}

void UnitSelectedIndicator::LateUpdate() {
  if (!_target) return SetActive(false);
  PlaceOver(*GetComponent<engine::RectTransform>(), _target->GetTransform().Position(), {0, _height});
}

}  // namespace corvane::battle
