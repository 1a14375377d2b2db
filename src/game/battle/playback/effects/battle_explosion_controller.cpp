/*
 * Takes an explosion from a pool for each Explode call and remembers it, so that
 * DespawnExplosionPool can hand them all back at once. Awake builds the pool and must have run
 * before either call.
 */
#include "game/battle/playback/effects/battle_explosion_controller.h"

#include <algorithm>

#include "core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_type.h"

namespace corvane::battle {

using engine::ParticleSystem;

constexpr Logger ExplosionLog("BattleExplosionController: ");

CORVANE_COMPONENT(BattleExplosionController);

void BattleExplosionController::Describe(Fields<BattleExplosionController>& f) {
  f("templates", &BattleExplosionController::_templates).Required();
  f("initialPoolSize", &BattleExplosionController::_initialPoolSize);
}

void BattleExplosionController::Awake() {
  _pool = MakeOwned<Pool>();
  // The template is picked when an instance is made, not when it is spawned, so a reused explosion
  // keeps its look.
  _pool->SetMaker({this, [this] {
                     return engine::Instantiate<ParticleSystem>(_random.Pick(_templates), this, {.Active = false});
                   }});
  _pool->Reserve(_initialPoolSize);
}

void BattleExplosionController::Explode(glm::vec3 position) {
  const Ref<ParticleSystem> explosion = _pool->Spawn();
  if (!explosion) return ExplosionLog.Error("Battle explosion is null!!!");
  explosion->GetTransform().SetPosition(position);
  explosion->Restart();
  // The list keeps its entries after a despawn, so a reused explosion may already be in it; a
  // second entry would despawn it twice in one pass.
  if (std::ranges::find(_battleExplosions, explosion) == _battleExplosions.end())
    _battleExplosions.push_back(explosion);
}

void BattleExplosionController::DespawnExplosionPool() {
  for (const Ref<ParticleSystem>& explosion : _battleExplosions) _pool->Despawn(explosion);
}

}  // namespace corvane::battle
