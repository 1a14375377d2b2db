#pragma once

#include <vector>

#include "core/object.h"
#include "core/ref.h"
#include "core/time_scale_hold.h"

namespace corvane::battle {

class KelmarEffect;

class IRegisterKelmarEffects {
 public:
  virtual ~IRegisterKelmarEffects() = default;

  /// An effect is listed once, however often it registers.
  virtual void Register(Ref<KelmarEffect> effect) = 0;
  virtual void Unregister(const Ref<KelmarEffect>& effect) = 0;
};

class IParticleController {
 public:
  virtual ~IParticleController() = default;

  virtual bool IsPaused() const = 0;
  /// Resumes every effect, and game time.
  virtual void Play() = 0;
  /// Holds every effect, and stops game time.
  virtual void Pause() = 0;
};

/// Pauses and resumes every enabled `KelmarEffect`, together with game time. A service.
class ParticleController final : public Object, public IParticleController, public IRegisterKelmarEffects {
 public:
  void Register(Ref<KelmarEffect> effect) override;
  void Unregister(const Ref<KelmarEffect>& effect) override;

  bool IsPaused() const override { return _isPaused; }
  void Play() override;
  void Pause() override;

 private:
  std::vector<Ref<KelmarEffect>> _effects;
  bool _isPaused = false;
  TimeScaleHold _timeScale;
};

}  // namespace corvane::battle
