#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace corvane::battle {

/// The root of a battlefield scene, through which the rest of the battle reaches its slots and cameras.
class BattleField final : public engine::Component {
 public:
  static void Describe(Fields<BattleField>& f);
  /// Empty while no battlefield is loaded.
  static Ref<BattleField> Instance();

  /// Holds the camera and the view that the battle is watched from.
  Ref<engine::SceneObject> CameraContainer;
  /// Column by column, the front first. Each carries a `Tile`, and faces the other side.
  std::vector<Ref<engine::SceneObject>> FriendlySlots;
  std::vector<Ref<engine::SceneObject>> EnemySlots;

 private:
  void Awake() override;
};

}  // namespace corvane::battle
