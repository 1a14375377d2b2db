#include "game/battle/playback/effects/battle_explosion_controller.h"

#include "core/waits.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_type.h"

namespace corvane::battle {

using engine::ParticleSystem;

CORVANE_COMPONENT(BattleExplosionController);

void BattleExplosionController::Describe(Fields<BattleExplosionController>& f) {
  f("templates", &BattleExplosionController::_templates).Required();
  f("initialPoolSize", &BattleExplosionController::_initialPoolSize);
}

void BattleExplosionController::Awake() {
  _pool = MakeOwned<Pool>();
  _pool->SetMaker({this, [this] {
                     return engine::Instantiate<ParticleSystem>(_random.Pick(_templates), this, {.Active = false});
                   }});
  _pool->Reserve(_initialPoolSize);
}

void BattleExplosionController::Explode(glm::vec3 position) {
  const Ref<ParticleSystem> explosion = _pool->Spawn();
  explosion->GetTransform().SetPosition(position);
  explosion->Restart();
  explosion->StartRoutine(DespawnWhenOver(explosion));
}

Routine BattleExplosionController::DespawnWhenOver(Ref<ParticleSystem> explosion) {
  co_await WaitWhile([&] { return explosion->IsPlaying(); });
  _pool->Despawn(explosion);
}

void BattleExplosionController::DespawnExplosionPool() {
  for (const auto& child : Node().ChildList()) _pool->Despawn(child->GetComponent<ParticleSystem>());
}

}  // namespace corvane::battle
