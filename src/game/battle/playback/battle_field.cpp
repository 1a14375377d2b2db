/*
 * Keeps the loaded battlefield reachable through one static reference and turns a side, row and
 * column into a slot of its scene.
 */
#include "game/battle/playback/battle_field.h"

#include "core/statics.h"
#include "engine/animation/virtual_camera.h"
#include "engine/scene/component_type.h"
#include "game/battle/playback/attacks/timeline_controller.h"

namespace corvane::battle {
namespace {

Static<Ref<BattleField>> instance;

}  // namespace

CORVANE_COMPONENT(BattleField);

void BattleField::Describe(Fields<BattleField>& f) {
  f("cameraContainer", &BattleField::CameraContainer).Required();
  f("battleView", &BattleField::View);
  f("rowCount", &BattleField::_rowCount);
  f("timelineController", &BattleField::Timelines).Required();
  f("friendlySlots", &BattleField::FriendlySlots);
  f("enemySlots", &BattleField::EnemySlots);
}

Ref<BattleField> BattleField::Instance() {
  return *instance;
}

Ref<engine::SceneObject> BattleField::GetBattleSlot(int team, int row, int col) const {
  const auto& slots = team == 0 ? FriendlySlots : EnemySlots;
  // The number of columns follows from the list's length: 9 slots in 3 rows allow columns 0 to 2,
  // and row 1, column 2 is slot 1 + 2 * 3 = 7.
  if (row < 0 || row >= _rowCount || col < 0 || col >= std::ssize(slots) / _rowCount) return {};
  return slots[row + col * _rowCount];
}

void BattleField::Awake() {
  // A second field destroys its own node, and the first one stays registered.
  if (*instance) return Node().Destroy();
  *instance = this;
}

}  // namespace corvane::battle
