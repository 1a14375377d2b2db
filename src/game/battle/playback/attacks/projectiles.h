#pragma once

#include <vector>

#include "game/battle/playback/attacks/pooled_effect.h"
#include "game/battle/playback/attacks/shot.h"

namespace corvane::engine {
class LineRenderer;
}

namespace corvane::battle {

/// A pooled shot. A kind says how long it flies and along which way; the flight is a function of time, so a shot lands
/// on its target, once, at any frame rate and playback speed.
class Timeline_ProjectileBase : public PooledEffect {
 public:
  using Data = Shot;

  static void Describe(Fields<Timeline_ProjectileBase>& f);

  void FireProjectile(Shot shot);

 protected:
  /// Called once a flight, before `PointAt`.
  virtual float PlanFlight(const Barrel& from, glm::vec3 to);
  /// Where it is when that share of the flight has passed.
  virtual glm::vec3 PointAt(glm::vec3 from, glm::vec3 to, float share) const;
  virtual void MoveTo(glm::vec3 point);
  /// By default the head goes, and the trail runs out.
  virtual void OnArrived();

  /// What flies, as against what it leaves behind.
  Ref<engine::SceneObject> Head;

 private:
  Routine ProjectileEffect(Shot shot);

  /// Seconds from the arrival until it goes back to its pool.
  float _lingers = 0.5f;
  /// Metres a second.
  float _speed = 45;
  /// How far from the middle of its target it may strike.
  float _scatter = 0.25f;
};

/// Flies straight.
class Timeline_Projectile final : public Timeline_ProjectileBase {
 public:
  static void Describe(Fields<Timeline_Projectile>& f);
};

/// Leaves along its barrel, swerves, and homes in.
class TimeLine_Missile final : public Timeline_ProjectileBase {
 public:
  static void Describe(Fields<TimeLine_Missile>& f);

 private:
  float PlanFlight(const Barrel& from, glm::vec3 to) override;
  glm::vec3 PointAt(glm::vec3 from, glm::vec3 to, float share) const override;

  float _climb = 2;
  float _randomOffset = 1.5f;
  /// The two inner points of its curve, from the start and from the target.
  glm::vec3 _departure{0};
  glm::vec3 _approach{0};
};

/// Is lobbed at a fixed angle, as fast as it takes to come down on the target.
class Timeline_Grenade final : public Timeline_ProjectileBase {
 public:
  static void Describe(Fields<Timeline_Grenade>& f);

 private:
  float PlanFlight(const Barrel& from, glm::vec3 to) override;
  glm::vec3 PointAt(glm::vec3 from, glm::vec3 to, float share) const override;

  float _initialAngle = 45;
  float _gravity = 60;
  /// How far it falls below the line of its barrel.
  float _drop = 0;
};

/// Stays at the barrel and reaches out: its lines join it to its head, and then thin away.
class Timeline_Beam final : public Timeline_ProjectileBase {
 public:
  static void Describe(Fields<Timeline_Beam>& f);

 private:
  struct Line {
    Ref<engine::LineRenderer> Renderer;
    float Width = 0;
  };

  void Awake() override;
  void OnAppeared() override;
  void MoveTo(glm::vec3 point) override;
  void OnArrived() override { StartRoutine(FadeOut()); }
  Routine FadeOut();
  void SetStrength(float share) const;

  float _beamDuration = 0.3f;
  std::vector<Line> _lines;
};

/// Does not fly: it is there at once, and plays on its target.
class Timeline_Effect final : public Timeline_ProjectileBase {
 public:
  static void Describe(Fields<Timeline_Effect>& f);

 private:
  float PlanFlight(const Barrel&, glm::vec3) override { return 0; }
  void MoveTo(glm::vec3) override {}
};

}  // namespace corvane::battle
