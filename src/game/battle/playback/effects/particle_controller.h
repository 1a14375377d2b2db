#pragma once

#include <vector>

#include "core/object.h"
#include "core/ref.h"

namespace corvane::battle {

class KelmarEffect;

class IRegisterKelmarEffects {
 public:
  virtual ~IRegisterKelmarEffects() = default;

  /// An effect is listed once, however often it registers.
  virtual void Register(Ref<KelmarEffect> effect) = 0;
  virtual void Unregister(const Ref<KelmarEffect>& effect) = 0;
};

/// Pauses and resumes every enabled `KelmarEffect`, together with game time. A service.
class ParticleController final : public Object, public IRegisterKelmarEffects {
 public:
  void Register(Ref<KelmarEffect> effect) override;
  void Unregister(const Ref<KelmarEffect>& effect) override;

  bool IsPaused() const { return _isPaused; }
  void Play();
  void Pause();

 private:
  std::vector<Ref<KelmarEffect>> _effects;
  bool _isPaused = false;
};

}  // namespace corvane::battle
