#include "game/battle/playback/attacks/rage_effect.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {

CORVANE_COMPONENT(Rage_Effect);

void Rage_Effect::Describe(Fields<Rage_Effect>& f) {
  f("aura", &Rage_Effect::_aura).Required();
  f("roar", &Rage_Effect::_roar);
  f("killSounds", &Rage_Effect::_killSounds);
}

void Rage_Effect::Construct(Ref<app::IAudioController> audio) {
  _audio = std::move(audio);
}

void Rage_Effect::ApplyRageEffect(const GuardObject& guard) {
  GetTransform().SetPosition(guard.GetTransform().Position());
  PlayEffect(true);
  if (_roar) _audio->PlayEffect(_roar);
}

void Rage_Effect::PlayEffect(bool play) const {
  if (play) {
    _aura->Restart();
  } else {
    _aura->Stop();
  }
}

void Rage_Effect::PlayKillClip(size_t killCount) const {
  if (!_killSounds.empty()) _audio->PlayEffect(_killSounds[std::min(killCount, _killSounds.size() - 1)]);
}

}  // namespace corvane::battle
