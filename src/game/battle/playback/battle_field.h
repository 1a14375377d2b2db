#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::battle {

class TimelineController;

/// The root of a battlefield scene, through which the rest of the battle reaches its slots and cameras.
class BattleField final : public engine::Component {
 public:
  static void Describe(Fields<BattleField>& f);
  /// Empty while no battlefield is loaded.
  static Ref<BattleField> Instance();

  /// The slot of a side (0 is the player's); empty for a cell that the grid does not have.
  Ref<engine::SceneObject> GetBattleSlot(int team, int row, int col) const;

  Ref<TimelineController> Timelines;
  /// Holds the camera and the view that the battle is watched from.
  Ref<engine::SceneObject> CameraContainer;
  /// The view of the whole field, between the attacks' own shots; a field without one keeps to theirs.
  Ref<engine::VirtualCamera> View;
  /// Column by column, the front first. Each carries a `Tile`, and faces the other side.
  std::vector<Ref<engine::SceneObject>> FriendlySlots;
  std::vector<Ref<engine::SceneObject>> EnemySlots;

 private:
  void Awake() override;

  int _rowCount = 3;
};

}  // namespace corvane::battle
