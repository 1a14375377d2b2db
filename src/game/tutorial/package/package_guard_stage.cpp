/*
 * Fits 3D guards to rectangles of the interface by projecting points of those rectangles into the
 * world. Follow records which mount goes with which rectangle. PlaceMounts then walks these pairs,
 * hides a mount whose rectangle is gone or inactive, has Place fit the others, and hands the
 * highest canvas order among them to the camera.
 */
#include "game/tutorial/package/package_guard_stage.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/maths.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace corvane::tutorial {

CORVANE_COMPONENT(PackageGuardStage);

void PackageGuardStage::Describe(Fields<PackageGuardStage>& f) {
  f("camera", &PackageGuardStage::_camera).Required();
  f("defaultMounts", &PackageGuardStage::_defaultMounts).Required();
  f("cardMounts", &PackageGuardStage::_cardMounts).Required();
  f("distance", &PackageGuardStage::_distance);
  f("guardHeight", &PackageGuardStage::_guardHeight);
  f("guardWidth", &PackageGuardStage::_guardWidth);
  f("yaw", &PackageGuardStage::_yaw);
}

engine::Transform& PackageGuardStage::DefaultMount(int package) const {
  // Packages count from 1 and the vector from 0, so package 1 reads element 0; `at` throws for
  // package 0 or one past the list.
  return *_defaultMounts.at(package - 1);
}

engine::Transform& PackageGuardStage::CardMount(int package) const {
  return *_cardMounts.at(package - 1);
}

void PackageGuardStage::Follow(engine::Transform& mount, engine::RectTransform& spot) {
  // A mount follows one spot at a time, so its earlier pair goes before the new one is added.
  std::erase_if(_spots, [&](const Spot& known) { return known.Mount.Get() == &mount; });
  _spots.push_back({&mount, &spot});
}

void PackageGuardStage::PlaceMounts() {
  std::optional<int> order;
  for (const auto& [mount, rect] : _spots) {
    if (!mount) continue;
    const bool shown = rect && rect->IsActiveAndEnabled();
    mount->Node().SetActive(shown);
    if (!shown) continue;
    Place(*mount, *rect);
    if (const auto canvas = rect->GetComponentInParent<engine::Canvas>()) {
      // Seeded with the canvas's own order and not 0, so negative orders compare correctly; orders
      // 5 and 8 give 8.
      order = std::max(order.value_or(canvas->RenderOrder()), canvas->RenderOrder());
    }
  }
  // Drawn right after the canvas of the cards, and under everything above it, such as a notice.
  if (order) _camera->OverInterface = order;
}

void PackageGuardStage::Place(engine::Transform& mount, const engine::RectTransform& rect) const {
  const engine::Rect screen = rect.ScreenRect();
  const float middle = screen.X + screen.Width / 2;
  const glm::vec3 feet = _camera->ScreenToWorldPoint({middle, screen.Y, _distance});
  const glm::vec3 head = _camera->ScreenToWorldPoint({middle, screen.YMax(), _distance});
  const glm::vec3 side = _camera->ScreenToWorldPoint({screen.XMax(), screen.Y, _distance});
  // The smaller ratio wins, so the guard fits both ways. `side` is measured from the middle, hence
  // the doubling: a spot 6 high and 4 wide in the world gives min(6 / 3, 4 / 3), about 1.33, at
  // the default sizes.
  const float scale = std::min(glm::length(head - feet) / _guardHeight, 2 * glm::length(side - feet) / _guardWidth);
  mount.SetPosition(feet);
  // Seen from the same side wherever its card is on the screen.
  const glm::vec3 along = feet - _camera->GetTransform().Position();
  // The height difference is dropped so that the guard stays upright however the camera is placed
  // above or below its feet.
  mount.SetRotation(engine::LookRotation({along.x, 0, along.z}) * engine::Euler(0, _yaw, 0));
  mount.SetLocalScale(glm::vec3(scale));
}

}  // namespace corvane::tutorial
