#pragma once

#include <vector>

#include "core/callback.h"
#include "engine/scene/component.h"
#include "game/battle/playback/attacks/effect_data.h"

namespace corvane::battle {

class GuardObject;
class IRegisterKelmarEffects;

/// A visual effect that times itself.
class IBattleEffect {
 public:
  virtual ~IBattleEffect() = default;

  virtual EffectType Type() const = 0;
  virtual bool IsFinished() const = 0;
  virtual bool HasStarted() const = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Reset() = 0;
};

/// An effect that goes from a guard to its targets. Both are given before `Play`.
class IBattleEffectTargeted {
 public:
  virtual ~IBattleEffectTargeted() = default;

  virtual void SetTarget(std::vector<Ref<engine::Transform>> targets) { Targets = std::move(targets); }

  Ref<GuardObject> Guard;
  std::vector<Ref<engine::Transform>> Targets;
};

/// An effect that waits, runs its routine, may report a hit, waits again and switches itself off.
class KelmarEffect : public engine::Component, public IBattleEffect {
 public:
  static void Describe(Fields<KelmarEffect>& f);

  EffectType Type() const override { return _effectType; }
  bool IsFinished() const override { return _isFinished; }
  bool HasStarted() const override { return _isPlaying; }
  /// While it plays, this only resumes its particles.
  void Play() override;
  /// Holds the particles; the routine goes on.
  void Pause();
  void Stop() override;
  /// As `Stop`, but the effect does not count as finished.
  void Reset() override;

  /// Called at the end of the routine, if the template sets `triggerOnHit`.
  Callback<void()> OnHit;

 protected:
  virtual Routine PlayParticles() = 0;

  /// For subclasses that animate: their running time, and how much of it has passed.
  float Duration = 0;
  float Timer = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine Run();

  float _initialPause = 0;
  float _disposePause = 0;
  bool _triggerOnHit = false;
  EffectType _effectType = EffectType::Basic;

  Ref<IRegisterKelmarEffects> _register;
  bool _isPlaying = false;
  bool _isFinished = false;

 public:
  using Services = engine::Injected<&KelmarEffect::_register>;
};

/// Plays its effects one after the other, and hands them its guard and targets.
class MultiKelmarEffect final : public KelmarEffect, public IBattleEffectTargeted {
 public:
  static void Describe(Fields<MultiKelmarEffect>& f);

 private:
  Routine PlayParticles() override;

  std::vector<Ref<KelmarEffect>> _effects;
};

}  // namespace corvane::battle
