/*
 * Builds up to three pools of effects from templates and hands out their items at a given position
 * and rotation. InstallBindings fills the pools through MakePool, and SetEffectPrefabs can later
 * replace them one by one. The spawn methods take an item from a pool and let it appear on the
 * stage, so SetStage has to come first. A missing template leaves its pool null, and a null pool
 * or stage makes a spawn return an empty reference.
 */
#include "game/battle/playback/attacks/particle_installer.h"

#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/attacks/projectiles.h"

namespace corvane::battle {

CORVANE_COMPONENT(ParticleInstaller);

void ParticleInstaller::Describe(Fields<ParticleInstaller>& f) {
  f("muzzle", &ParticleInstaller::_emitterPrefab);
  f("projectile", &ParticleInstaller::_travelPrefab);
  f("impact", &ParticleInstaller::_hitPrefab);
  f("initialCount", &ParticleInstaller::_initialCount);
  f("effectScale", &ParticleInstaller::_effectScale);
}

void ParticleInstaller::InstallBindings() {
  _muzzlePool = MakePool(_emitterPrefab, _effectScale);
  _projectilePool = MakePool(_travelPrefab, _effectScale);
  _impactPool = MakePool(_hitPrefab, _effectScale);
}

void ParticleInstaller::SetEffectPrefabs(const engine::Template& muzzle, const engine::Template& travel,
                                         const engine::Template& impact) {
  const auto renew = [this](Owned<PooledEffect::Pool>& pool, engine::Template& prefab, const engine::Template& given) {
    if (!given) return;
    // The idle items of the old pool go with it; those out in the field destroy themselves when they are done.
    if (pool) {
      for (const Ref<PooledEffect>& idle : pool->InactiveItems()) {
        if (idle) idle->Node().Destroy();
      }
    }
    // Kept in the field as well, so that a later InstallBindings would build from the new template
    // and not the old one.
    prefab = given;
    pool = MakePool(prefab, _effectScale);
  };
  renew(_muzzlePool, _emitterPrefab, muzzle);
  renew(_projectilePool, _travelPrefab, travel);
  renew(_impactPool, _hitPrefab, impact);
}

Owned<PooledEffect::Pool> ParticleInstaller::MakePool(const engine::Template& source, float scale) {
  if (!source) return {};
  auto pool = MakeOwned<PooledEffect::Pool>();
  // Template and scale are captured by value, because the pool keeps this maker after the call and
  // SetEffectPrefabs may overwrite the field that `source` refers to.
  const auto make = [this, source, scale] {
    const auto effect = engine::Instantiate<PooledEffect>(source, this, {.Active = false});
    // Multiplies the template's own scale: one of 2 with an effect scale of 1.5 comes out at 3.
    effect->GetTransform().SetLocalScale(effect->GetTransform().LocalScale() * scale);
    return effect;
  };
  pool->SetMaker({this, make});
  // The count must not be negative, as the cast would turn -1 into a huge size.
  pool->Reserve(static_cast<size_t>(_initialCount));
  return pool;
}

Ref<PooledEffect> ParticleInstaller::Spawn(const Owned<PooledEffect::Pool>& pool, glm::vec3 position,
                                           glm::quat rotation) const {
  if (!pool || !_stage) return {};
  const Ref<PooledEffect> effect = pool->Spawn();
  effect->Appear(_stage, position, rotation);
  return effect;
}

Ref<Timeline_Particle> ParticleInstaller::SpawnMuzzle(glm::vec3 position, glm::quat rotation) const {
  return Spawn(_muzzlePool, position, rotation).As<Timeline_Particle>();
}

Ref<Timeline_ProjectileBase> ParticleInstaller::SpawnProjectile(glm::vec3 position, glm::quat rotation) const {
  return Spawn(_projectilePool, position, rotation).As<Timeline_ProjectileBase>();
}

Ref<Timeline_Particle> ParticleInstaller::SpawnImpact(glm::vec3 position, glm::quat rotation) const {
  return Spawn(_impactPool, position, rotation).As<Timeline_Particle>();
}

}  // namespace corvane::battle
