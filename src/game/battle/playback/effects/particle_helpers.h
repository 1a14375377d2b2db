#pragma once

#include <glm/vec3.hpp>

#include "core/callback.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/battle/playback/attacks/pooled_effect.h"

namespace corvane::battle {

/// Calls back once a particle system has run for its duration, or for a share of it. Its routines run on the given
/// component, after the frame's updates, and end with it.
class ParticleWait {
 public:
  explicit ParticleWait(engine::Component& runner) : _runner(runner) {}

  RoutineHandle WaitForSystem(const engine::ParticleSystem& system, Callback<void()> then) const;
  RoutineHandle WaitForSystem(const engine::ParticleSystem& system, float share, Callback<void()> then) const;
  /// For a routine of its own: it ends on the first frame at which the share of the duration has passed.
  static Routine Elapse(Ref<engine::ParticleSystem> system, float share = 1);

 private:
  engine::Component& _runner;
};

/// A colour and a scale that whoever shows an effect may give it.
class IBattleFx {
 public:
  virtual ~IBattleFx() = default;
  virtual void SetEffectColor(engine::Color color) = 0;
  virtual void SetEffectScale(glm::vec3 scale) = 0;
};

/// A muzzle flash or an impact whose look is its own: it refuses to be recoloured or resized.
class BattleFx final : public Timeline_Particle, public IBattleFx {
 public:
  static void Describe(Fields<BattleFx>& f);

  /// Both throw: nothing may change this effect's look.
  void SetEffectColor(engine::Color color) override;
  void SetEffectScale(glm::vec3 scale) override;
};

/// Gives its particle system the same start each time that it is switched on: cleared, in its colour, with its limit
/// and rate.
class ParticleSystem_Helper final : public engine::Component {
 public:
  static void Describe(Fields<ParticleSystem_Helper>& f);

 private:
  void OnEnable() override;

  Ref<engine::ParticleSystem> _pSystem;
  engine::Color _mainColor = engine::Color::White;
  int _maxParticles = 200;
  float _rateOverTime = 10;
};

/// A muzzle flash that takes a colour, which its light (if any) shines in, and a scale.
class MuzzleFx final : public engine::Component, public IBattleFx {
 public:
  static void Describe(Fields<MuzzleFx>& f);

  void SetEffectColor(engine::Color color) override;
  void SetEffectScale(glm::vec3 scale) override;
  engine::Color EffectColor() const { return _effectColor; }

 private:
  engine::Color _effectColor = engine::Color::White;
  glm::vec3 _effectScale{1};
  Ref<engine::Light> _muzzleFlashLight;
};

/// Tapers a trail: from `originWidth` at its head, falling straight to `endWidth` at `midWidth` along it.
class TrailRendererExtension final : public engine::Component {
 public:
  static void Describe(Fields<TrailRendererExtension>& f);

 private:
  void Start() override;

  Ref<engine::TrailRenderer> _tRenderer;
  float _originWidth = 2;
  float _midWidth = 1;
  float _endWidth = 0.5f;
};

}  // namespace corvane::battle
