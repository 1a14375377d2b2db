#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/particles/soft_shape.h"
#include "game/battle/playback/attacks/pooled_effect.h"
#include "game/battle/playback/attacks/shot.h"

namespace corvane::battle {

/// A pooled shot. It flies at its guard (or the point behind it, when the guard dodges) and calls back once it comes
/// within `detonationRange`; one that has not arrived when its `duration` is up goes back to its pool without calling.
class Timeline_ProjectileBase : public PooledEffect {
 public:
  using Data = Shot;

  static void Describe(Fields<Timeline_ProjectileBase>& f);

  /// Nothing flies for an impact that the kind does not carry: the shot stays until the battle clears its effects.
  void FireProjectile(Shot shot);

 protected:
  /// The impacts that a kind flies for.
  virtual bool Carries(ImpactKind kind) const;
  /// The flight: `Launch`, then each frame `Advance` while it has a target, until it comes within range and
  /// `Burst`s or its time is up; then it goes back to its pool.
  virtual Routine ProjectileEffect();
  /// Sets off: straight at about the middle of its target.
  virtual void Launch();
  /// One frame of flight: along the straight line, at its speed.
  virtual void Advance();
  /// On coming within range.
  virtual void Burst(glm::vec3 hitPoint);

  bool IsMiss() const { return _shot.Kind == ImpactKind::Miss; }
  /// False once the guard that it flies at is gone.
  bool HasTarget() const;
  /// The guard's place, read anew each frame, or the miss point, or the bare point that it was sent to.
  glm::vec3 TargetPosition() const;
  /// A random point about the target: x and z within the scatter, y within it of the given height above the target.
  glm::vec3 AimAround(float lowest, float highest) const;
  /// Half the height of the target's body.
  float HalfHeight() const;
  /// About the middle of the target's body.
  glm::vec3 AimAtMiddle() const;
  /// Measures the distance to the target: whether that is within range.
  bool InRange(glm::vec3 from);
  /// Calls back with that point; after a miss the guard steps aside once more.
  void Detonate(glm::vec3 hitPoint);
  /// The guard steps aside from a miss.
  void Dodge() const;
  /// What it does with an impact that it does not carry.
  virtual void Refuse(ImpactKind) const {}

  void OnReturning() override;

  /// What flies, as against what it leaves behind.
  Ref<engine::SceneObject> Head;

  float _timer = 0;
  float _duration = 6;
  /// Metres a second.
  float _speed = 100;
  float _detonationRange = 6;
  float _distanceToTarget = 0;
  Shot _shot;

  /// Makes the point behind the guard that a miss flies to.
  void CalculateMiss();
  /// Starts the clock of a flight; a miss makes its point, and the guard steps aside at once.
  void StartFlight();

 private:
  Ref<engine::SceneObject> _missObj;
  bool _aimsAtGuard = false;
  // Where a straight flight set off and aims, and how far apart they were.
  glm::vec3 _start{0};
  glm::vec3 _aim{0};
  float _flightDistance = 0;
};

/// Flies straight, at its speed.
class Timeline_Projectile final : public Timeline_ProjectileBase {
 public:
  static void Describe(Fields<Timeline_Projectile>& f);

 private:
  bool VariesPitch() const override { return true; }
};

/// Leaves on a heading above its target, and steers in.
class TimeLine_Missile final : public Timeline_ProjectileBase {
 public:
  static void Describe(Fields<TimeLine_Missile>& f);

  /// One steering step.
  void MissileBehaviour();

 private:
  bool Carries(ImpactKind kind) const override;
  void Launch() override;
  void Advance() override;

  float _missileSpeed = 5;
  /// Degrees a second.
  float _missileTurnSpeed = 90;
  float _randomOffset = 5;
};

/// Is thrown at its launch angle as fast as it takes to come down on its aim point, and falls as its body lets it.
class Timeline_Grenade final : public Timeline_ProjectileBase {
 public:
  using Requires = engine::Components<engine::GravityBody>;

  static void Describe(Fields<Timeline_Grenade>& f);

  /// The launch velocity that brings it down on the point, at its angle and under its body's gravity.
  glm::vec3 LaunchVelocity(glm::vec3 target) const;
  void FireGrenade(glm::vec3 target);

 private:
  bool Carries(ImpactKind kind) const override;
  /// Thrown, it falls as its body lets it: it has no step of its own.
  void Launch() override;
  void Advance() override {}
  /// Its impact event follows the blow, unless it missed.
  void Burst(glm::vec3 hitPoint) override;
  void OnReturning() override;
  bool VariesPitch() const override { return true; }

  /// Degrees above the horizon.
  float _initialAngle = 45;
};

/// Stays at its barrel and reaches out: its head runs to the target, its lines follow the head, and it strikes every
/// frame on which the head is within range, for as long as it lasts.
class Timeline_Beam final : public Timeline_ProjectileBase {
 public:
  enum class BeamType { Sniper, RailGun, Plasma };

  static void Describe(Fields<Timeline_Beam>& f);

  void Animate();
  void OnFrameStep();
  void SetOffset(float offset) { _fxOffset = offset; }

 private:
  void Awake() override;
  void Update() override;
  bool Carries(ImpactKind kind) const override;
  Routine ProjectileEffect() override;
  void OnReturning() override;
  void ShowFrame(size_t frame);
  void SetLineEnd(glm::vec3 point) const;
  /// Its hum, for as long as it reaches out.
  void PlayLoop() const;
  void StopLoop() const;
  void ShowLines(bool shown) const;

  BeamType _fxType = BeamType::Sniper;
  float _beamDuration = 2;
  /// The width of its lines; 0 keeps each line's own.
  float _beamScale = 0;
  bool _oneShot = false;
  bool _animateUV = false;
  float _uvTime = 1;
  std::vector<engine::SoftShape> _beamFrames;
  Ref<engine::AudioSource> _beamAudioSource;
  engine::AudioClipPtr _beamLoop;
  engine::AudioClipPtr _beamClose;

  std::vector<Ref<engine::LineRenderer>> _lines;
  size_t _frameNo = 0;
  float _initialBeamOffset = 0;
  float _animateUVTime = 0;
  float _fxOffset = 0;
};

/// Does not fly: it plays on its guard at once, and stays for its `duration`.
class Timeline_Effect final : public Timeline_ProjectileBase {
 public:
  static void Describe(Fields<Timeline_Effect>& f);

 private:
  bool Carries(ImpactKind kind) const override { return kind == ImpactKind::ApplyEffect; }
  void Refuse(ImpactKind kind) const override;
  Routine ProjectileEffect() override;
};

/// The name of the event operation that an impact of that kind is answered by.
std::string_view OperationName(ImpactKind kind);

}  // namespace corvane::battle
