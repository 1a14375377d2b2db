/*
 * Keeps the audio source on its own object at the volume that the audio controller gives for its
 * kind, plus a boost. `Construct`, each enabling and each change of the settings lead to
 * `ChangeVolume`, while a request for another screen runs a short tween through `ChangeVolumeMod`.
 * Both end in `SetVolumeWithBoost`. After a fade the source stays silent until `ChangeVolume` runs
 * again.
 */
#include "game/app/audio/cv_audio_object.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "game/app/audio/audio_object.h"

namespace corvane::app {
namespace {

constexpr float FadeOutSeconds = 0.1f;

}  // namespace

CORVANE_COMPONENT(CVAudioObject);

void CVAudioObject::Describe(Fields<CVAudioObject>& f) {
  f("type", &CVAudioObject::_type);
  f("volumeBoost", &CVAudioObject::_volumeBoost);
  f("audioDecreaseExcludedScenes", &CVAudioObject::_audioDecreaseExcludedScenes);
}

void CVAudioObject::Construct(Ref<IAudioController> audio, SignalBus& signalBus) {
  _audio = std::move(audio);
  _audio->OnVolumeChanged += {this, &CVAudioObject::ChangeVolume};
  signalBus.Subscribe(this, &CVAudioObject::OnChangeView);
  ChangeVolume();
}

void CVAudioObject::ChangeVolume() {
  // Enabling also calls this, and there is no volume to read until `Construct` has set `_audio`;
  // `Construct` then calls it itself.
  if (!_audio) return;
  SetVolumeWithBoost(_audio->Mute() ? 0 : VolumeOf(*_audio, _type));
}

void CVAudioObject::ChangeVolumeMod(float factor) {
  if (!_audio) return;
  SetVolumeWithBoost(std::clamp(VolumeOf(*_audio, _type) * factor, 0.0f, 1.0f));
}

void CVAudioObject::SetVolumeWithBoost(float volume) {
  // With a boost of 0.05, a volume of 0.1 becomes 0.15 but 0 stays 0; otherwise a muted source
  // would still play at 0.05.
  GetComponent<engine::AudioSource>()->SetVolume(volume > 0 ? std::clamp(volume + _volumeBoost, 0.0f, 1.0f) : volume);
}

void CVAudioObject::OnChangeView(const ChangeViewSignal& request) {
  if (!IsActiveAndEnabled() || std::ranges::count(_audioDecreaseExcludedScenes, request.State) > 0) return;
  // A fade takes no notice of the mute, so under it the muted source would be heard for the fade's tenth of a second.
  if (_audio && _audio->Mute()) return;
  // The boost is not scaled by the factor: at volume 0.2 and boost 0.05, halfway gives 0.1 + 0.05
  // = 0.15, and only the last step, at factor 0, drops to silence.
  engine::Tween::Value(this, 1, 0, FadeOutSeconds, &CVAudioObject::ChangeVolumeMod);
}

}  // namespace corvane::app
