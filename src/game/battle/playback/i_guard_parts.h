#pragma once

#include <optional>

#include "core/ref.h"
#include "engine/engine_fwd.h"

// What a GuardObject knows of the things that others put on it. Components implement these.

namespace corvane::battle {

class GuardObject;
struct BattleState;

/// Marks a component that is added to a guard's own object for one use, such as a tap handler or the charge aura.
/// `GuardObject::Cleanup` removes it.
class IGuardAttachment {
 public:
  virtual ~IGuardAttachment() = default;
};

/// Marks an effect that hangs directly under a guard. `GuardObject::Cleanup` destroys its object.
class IGuardEffect {
 public:
  virtual ~IGuardEffect() = default;
};

/// Marks an effect, at any depth below a guard, whose object is destroyed when the guard dies.
class IHitEffect {
 public:
  virtual ~IHitEffect() = default;
};

enum class StateEffectKind { Burning, DamageMagnet, Dodge, DamageBoost };

/// Shows a lasting state. It is listed in its guard's `StateEffects` from being applied until it is disposed.
class IBattleStateEffect : public IGuardEffect {
 public:
  virtual StateEffectKind Kind() const = 0;
  virtual void TickEffect() = 0;
  virtual void DisposeOfEffect() = 0;
  virtual void DisposeAfterNextTick(Ref<GuardObject> guard) = 0;
  virtual engine::SceneObject& GetGameObject() const = 0;
};

/// The status card over a guard in battle.
class IUnitStatusCard {
 public:
  virtual ~IUnitStatusCard() = default;

  virtual void SetTarget(Ref<GuardObject> guard) = 0;
  virtual void SetHealth(float health, float shield, bool animate, std::optional<float> maxHealth,
                         std::optional<float> maxShield) = 0;
  virtual void SetKelmar(float value, bool animate) = 0;
  virtual void AddStateIndicator(const BattleState& state) = 0;
  virtual void RemoveStateIndicator(const BattleState& state) = 0;
  virtual void TweenInvisibleDelayed(float delay) = 0;
  virtual engine::SceneObject& GetGameObject() const = 0;
};

}  // namespace corvane::battle
