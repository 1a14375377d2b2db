#include "game/battle/playback/battle_field.h"

#include "core/statics.h"
#include "engine/scene/component_type.h"

namespace corvane::battle {
namespace {

Static<Ref<BattleField>> instance;

}  // namespace

CORVANE_COMPONENT(BattleField);

void BattleField::Describe(Fields<BattleField>& f) {
  f("cameraContainer", &BattleField::CameraContainer).Required();
  f("friendlySlots", &BattleField::FriendlySlots);
  f("enemySlots", &BattleField::EnemySlots);
}

Ref<BattleField> BattleField::Instance() {
  return *instance;
}

void BattleField::Awake() {
  *instance = this;
}

}  // namespace corvane::battle
