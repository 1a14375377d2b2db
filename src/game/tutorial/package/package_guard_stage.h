#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::tutorial {

/// The 3D side of the starting package choice: a camera of its own that draws the packages' guards, lit, over the
/// cards that show them. Each mount stands the guard on it under its spot of the interface, as tall as the spot, and
/// only while that spot shows. The stage sits far from every other scene, on its own layer, and follows the canvas of
/// the spots in drawing order, so that a lifted card still has its guard in front of it.
///
/// Made and destroyed by `CharacterPackageSelector`; main thread.
class PackageGuardStage final : public engine::Component {
 public:
  static constexpr int Layer = 9;

  static void Describe(Fields<PackageGuardStage>& f);

  /// The mounts of the view of all three, package 1 first, and those of the cards.
  engine::Transform& DefaultMount(int package) const;
  engine::Transform& CardMount(int package) const;
  /// Has that mount follow that spot from now on.
  void Follow(engine::Transform& mount, engine::RectTransform& spot);
  /// Places the mounts at once, as the next frame would.
  void PlaceMounts();

 private:
  struct Spot {
    Ref<engine::Transform> Mount;
    Ref<engine::RectTransform> Rect;
  };

  void LateUpdate() override { PlaceMounts(); }
  void Place(engine::Transform& mount, const engine::RectTransform& rect) const;

  Ref<engine::Camera> _camera;
  std::vector<Ref<engine::Transform>> _defaultMounts;
  std::vector<Ref<engine::Transform>> _cardMounts;
  std::vector<Spot> _spots;
  /// How far in front of the camera the guards stand, in metres.
  float _distance = 12;
  /// The height and width of a guard at scale 1, which the spot is fitted to.
  float _guardHeight = 3.0f;
  float _guardWidth = 3.0f;
  /// The guard's turn about its own axis, away from looking along the camera.
  float _yaw = 160;
};

}  // namespace corvane::tutorial
