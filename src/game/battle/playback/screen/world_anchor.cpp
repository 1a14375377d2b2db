/*
 * Projects a world point through the main camera and sets an interface object there; with no main
 * camera the object stays where it was.
 */
#include "game/battle/playback/screen/world_anchor.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace corvane::battle {

void PlaceOver(engine::RectTransform& rect, glm::vec3 world, glm::vec2 offset) {
  const Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera) return;

  const glm::vec3 point = camera->WorldToScreenPoint(world);
  // A point nearer than the near plane gets negative pixel coordinates of a whole screen's size.
  const glm::vec2 onScreen = point.z > camera->NearClip ? glm::vec2(point) : -glm::vec2(camera->PixelSize());
  rect.SetPosition({onScreen, 0});
  rect.SetAnchoredPosition(rect.AnchoredPosition() + offset);
}

}  // namespace corvane::battle
