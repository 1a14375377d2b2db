/*
 * Runs a timed effect: Play starts Run, which awaits the subclass's PlayParticles between two
 * pauses and then stops the effect. _isPlaying marks a run in progress, while _isFinished keeps
 * its value after the run until the next Play clears it. MultiKelmarEffect plays other effects in
 * turn and waits for each one's finished flag.
 */
#include "game/battle/playback/effects/kelmar_effect.h"

#include "core/waits.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/effects/particle_controller.h"

namespace corvane::battle {

CORVANE_COMPONENT(KelmarEffect);
CORVANE_COMPONENT(MultiKelmarEffect);

void KelmarEffect::Describe(Fields<KelmarEffect>& f) {
  f("duration", &KelmarEffect::Duration);
  f("initialPause", &KelmarEffect::_initialPause);
  f("disposePause", &KelmarEffect::_disposePause);
  f("triggerOnHit", &KelmarEffect::_triggerOnHit);
  f("effectType", &KelmarEffect::_effectType);
}

void KelmarEffect::OnEnable() {
  if (_register) _register->Register(this);
}

void KelmarEffect::OnDisable() {
  if (_register) _register->Unregister(this);
}

void KelmarEffect::Play() {
  if (!std::exchange(_isPlaying, true)) {
    _isFinished = false;
    Timer = 0;
    SetActive(true);
    StartRoutine(Run());
  }
  if (const auto particles = GetComponent<engine::ParticleSystem>()) particles->Play();
}

Routine KelmarEffect::Run() {
  if (_initialPause > 0) co_await Delay(_initialPause);
  co_await PlayParticles();
  // Set before the last pause: with pauses of 0.2 and 0.5 around a routine of 1 second, a waiting
  // sequence goes on at 1.2 and this effect switches off at 1.7.
  _isFinished = true;
  if (_triggerOnHit) OnHit();
  co_await Delay(_disposePause);
  Stop();
}

void KelmarEffect::Pause() {
  if (const auto particles = GetComponent<engine::ParticleSystem>()) particles->Pause();
}

void KelmarEffect::Stop() {
  if (!_isPlaying) return;
  _isFinished = true;
  KelmarEffect::Reset();
}

void KelmarEffect::Reset() {
  if (!std::exchange(_isPlaying, false)) return;
  Timer = 0;
  GetTransform().SetLocalPosition(glm::vec3(0));
  SetActive(false);
}

void MultiKelmarEffect::Describe(Fields<MultiKelmarEffect>& f) {
  f.Base<KelmarEffect>();
  f("effects", &MultiKelmarEffect::_effects);
}

Routine MultiKelmarEffect::PlayParticles() {
  for (const Ref<KelmarEffect>& effect : _effects) {
    if (const auto targeted = effect.As<IBattleEffectTargeted>()) {
      targeted->Guard = Guard;
      targeted->SetTarget(Targets);
    }
    effect->OnHit = OnHit;
    // Ends a run still in progress; otherwise Play would only resume the particles, and the wait
    // below would follow the old run.
    effect->Reset();
    effect->Play();
    co_await WaitUntil([&] { return effect->IsFinished(); });
  }
}

}  // namespace corvane::battle
