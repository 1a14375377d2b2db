#include "game/app/audio/audio_object.h"

#include "core/waits.h"

namespace corvane::app {
namespace {

constexpr int SourcePriority = 60;
constexpr float TailSeconds = 0.1f;

}  // namespace

float VolumeOf(const IAudioController& controller, AudioKind kind) {
  return kind == AudioKind::Background ? controller.MusicVolume() : controller.EffectVolume();
}

void AudioObject::Play(IAudioController& controller, AudioKind kind, engine::AudioClipPtr clip, bool loop,
                       float pitch) {
  _controller = controller;
  _kind = kind;
  _source = GetComponent<engine::AudioSource>();
  _source->SetVolume(VolumeOf(controller, kind));
  FollowSettings();
  controller.OnVolumeChanged += {this, &AudioObject::FollowSettings};

  // A higher pitch plays the clip faster, and so ends it sooner.
  if (!loop) StartRoutine(EndAfter(clip->Length() / pitch + TailSeconds));
  // A loop comes back when the sound is switched on again; a single sound has had its moment.
  _source->PlayOnEnable = loop;
  _source->SetLoop(loop);
  _source->SetPriority(SourcePriority);
  _source->SetPitch(pitch);
  _source->SetClip(std::move(clip));
  _source->Play();
}

void AudioObject::FollowSettings() {
  const float volume = VolumeOf(*_controller, _kind);
  if (_kind == AudioKind::Background) _source->SetVolume(volume);
  _source->SetMuted(_controller->Mute());
  _source->SetEnabled(!_controller->Mute() && volume > 0);
}

Routine AudioObject::EndAfter(float seconds) {
  // Sounds ignore the time scale.
  co_await DelayUnscaled(seconds);
  Node().Destroy();
}

}  // namespace corvane::app
