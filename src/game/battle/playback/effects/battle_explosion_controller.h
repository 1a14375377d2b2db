#pragma once

#include <vector>

#include "core/owned.h"
#include "core/random.h"
#include "engine/engine_fwd.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"

namespace corvane::battle {

/// The explosions that mark destroyed guards. One on a battlefield; they are its children, and go back to their
/// pool when the battle is unloaded.
class BattleExplosionController final : public engine::Component {
 public:
  static void Describe(Fields<BattleExplosionController>& f);

  void Explode(glm::vec3 position);
  void DespawnExplosionPool();

 private:
  using Pool = engine::ComponentPool<engine::ParticleSystem>;

  void Awake() override;

  /// Each pooled explosion is a copy of one of these, picked at random.
  std::vector<engine::Template> _templates;
  int _initialPoolSize = 5;
  Owned<Pool> _pool;
  /// Every explosion spawned; they stay out until the battle is unloaded.
  std::vector<Ref<engine::ParticleSystem>> _battleExplosions;
  Random _random;
};

}  // namespace corvane::battle
