#pragma once

#include <compare>

#include "core/ref.h"
#include "engine/engine_fwd.h"

namespace corvane::battle {

enum class EffectType { Basic, Special, Other };

/// Names one shot, and so one attack asset and its pool.
struct EffectData {
  int Id = 0;
  EffectType Type = EffectType::Basic;

  auto operator<=>(const EffectData&) const = default;
};

/// Sends every pooled attack event, projectile, particle and floating text back to its pool.
struct ParticleDespawnSignal {
  /// Where whatever has no place of its own waits.
  Ref<engine::SceneObject> Parent;
};

}  // namespace corvane::battle
