#pragma once

#include "core/owned.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "game/battle/playback/attacks/pooled_effect.h"

namespace corvane::battle {

class Timeline_Particle;
class Timeline_ProjectileBase;

/// The muzzle flashes, projectiles and impacts of one attack asset, a pool each. They wait under the asset, and play
/// under the battlefield so that they outlast the attack. An asset may lack any of them: nothing is spawned then.
class ParticleInstaller final : public engine::Component {
 public:
  static void Describe(Fields<ParticleInstaller>& f);

  /// Makes the pools and their first items.
  void InstallBindings();
  /// Makes the pools anew from these templates; an empty one leaves its pool as it was.
  void SetEffectPrefabs(const engine::Template& muzzle, const engine::Template& travel, const engine::Template& impact);
  void SetStage(Ref<engine::SceneObject> stage) { _stage = std::move(stage); }

  Ref<Timeline_Particle> SpawnMuzzle(glm::vec3 position, glm::quat rotation) const;
  Ref<Timeline_ProjectileBase> SpawnProjectile(glm::vec3 position, glm::quat rotation) const;
  Ref<Timeline_Particle> SpawnImpact(glm::vec3 position, glm::quat rotation) const;

 private:
  Owned<PooledEffect::Pool> MakePool(const engine::Template& source, float scale);
  Ref<PooledEffect> Spawn(const Owned<PooledEffect::Pool>& pool, glm::vec3 position, glm::quat rotation) const;

  engine::Template _emitterPrefab;
  engine::Template _travelPrefab;
  engine::Template _hitPrefab;
  int _initialCount = 1;
  /// Sizes muzzles, projectiles and impacts, so that one look serves each level of an attack.
  float _effectScale = 1;

  Owned<PooledEffect::Pool> _muzzlePool;
  Owned<PooledEffect::Pool> _projectilePool;
  Owned<PooledEffect::Pool> _impactPool;
  Ref<engine::SceneObject> _stage;
};

}  // namespace corvane::battle
