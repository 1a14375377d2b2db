#include "game/battle/playback/unit_selected_indicator.h"

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace corvane::battle {

CORVANE_COMPONENT(UnitSelectedIndicator);

void UnitSelectedIndicator::Describe(Fields<UnitSelectedIndicator>& f) {
  f("height", &UnitSelectedIndicator::_height);
}

void UnitSelectedIndicator::SetTarget(Ref<engine::SceneObject> target) {
  _target = std::move(target);
  SetActive(static_cast<bool>(_target));
  LateUpdate();
}

void UnitSelectedIndicator::LateUpdate() {
  if (!_target) return SetActive(false);
  const Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return;

  const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
  rect->SetPosition({glm::vec2(camera->WorldToScreenPoint(_target->GetTransform().Position())), 0});
  rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(0, _height));
}

}  // namespace corvane::battle
