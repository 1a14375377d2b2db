#pragma once

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "core/callback.h"
#include "core/ref.h"

namespace corvane::battle {

class GuardObject;

/// What a projectile was launched for. It chooses its flight by this.
enum class ImpactKind {
  Hit,
  /// Flies past a guard that dodges.
  Miss,
  /// Carries a shot to a drone.
  Relay,
  /// Plays on a guard.
  ApplyEffect,
};

/// The arrival of a projectile.
struct Impact {
  ImpactKind Kind = ImpactKind::Hit;
  /// Empty for a shot at a bare point.
  Ref<GuardObject> Guard;
  glm::vec3 Point{0};
  bool IsLastHit = false;
};

/// Where a projectile leaves, and the way that it sets off.
struct Barrel {
  glm::vec3 Position{0};
  glm::vec3 Direction{0, 0, 1};
  /// Where the flash shows and how it is turned, when that is not where the projectile leaves.
  std::optional<glm::vec3> MuzzlePosition;
  std::optional<glm::quat> MuzzleRotation;
};

/// All that a projectile is launched with. Known as `Timeline_ProjectileBase::Data`.
struct Shot {
  Barrel From;
  /// Whom it is meant for, if anyone, and where it flies.
  Ref<GuardObject> Guard;
  glm::vec3 Point{0};
  ImpactKind Kind = ImpactKind::Hit;
  bool IsLastHit = false;
  Callback<void(const Impact&)> OnImpact;
  /// What a grenade's hit also tells the attack that threw it.
  Callback<void()> ImpactEvent;
};

}  // namespace corvane::battle
