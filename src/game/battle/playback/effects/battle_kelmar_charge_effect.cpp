/*
 * Turns a charge into a level, and shows the one effect that belongs to that level on its bearer.
 */
#include "game/battle/playback/effects/battle_kelmar_charge_effect.h"

#include "engine/scene/component_type.h"
#include "game/battle/playback/effects/status_effect.h"

namespace corvane::battle {
namespace {

constexpr float ChargePerLevel = 100;
constexpr int HighestLevel = 3;

}  // namespace

CORVANE_COMPONENT(BattleKelmarChargeEffect);

void BattleKelmarChargeEffect::Describe(Fields<BattleKelmarChargeEffect>& f) {
  f("levels", &BattleKelmarChargeEffect::_levels).Required();
}

int BattleKelmarChargeEffect::LevelOf(float charge) {
  // The cast drops the fraction: 250 gives 2.5 and so level 2, while 340 is held at 3.
  return static_cast<int>(std::clamp(charge / ChargePerLevel, 0.f, float{HighestLevel}));
}

void BattleKelmarChargeEffect::Initialize(engine::Parent bearer, int level) {
  _level = level;
  Node().SetParent(bearer);
  for (const auto& effect : _levels) effect->SetActive(false);
  // Levels count from 1, the list from 0; a level outside the list throws.
  _levels.at(level - 1)->Play();
}

}  // namespace corvane::battle
