/*
 * Keeps a list of registered effects, passes pause and resume on to them, and then sets its hold
 * on game time to 0 or 1.
 */
#include "game/battle/playback/effects/particle_controller.h"

#include "core/container.h"
#include "game/app/installers.h"
#include "game/battle/playback/effects/kelmar_effect.h"

namespace corvane::battle {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<ParticleController>().As<ParticleController, IParticleController, IRegisterKelmarEffects>();
}

}  // namespace

CORVANE_INSTALLER(Playback, Install);

void ParticleController::Register(Ref<KelmarEffect> effect) {
  // Removing it first avoids a second entry; an effect that registers again moves to the end.
  Unregister(effect);
  _effects.push_back(std::move(effect));
}

void ParticleController::Unregister(const Ref<KelmarEffect>& effect) {
  std::erase(_effects, effect);
}

void ParticleController::Play() {
  _isPaused = false;
  // Walks a copy, so an effect may register or unregister while it is being called.
  for (const auto& effect : std::vector(_effects)) {
    if (effect) effect->Play();
  }
  _timeScale.Set(1);
}

void ParticleController::Pause() {
  _isPaused = true;
  for (const auto& effect : std::vector(_effects)) {
    if (effect) effect->Pause();
  }
  _timeScale.Set(0);
}

}  // namespace corvane::battle
