#pragma once

#include "engine/audio/audio_source.h"
#include "game/app/audio/i_audio_controller.h"

namespace corvane::app {

/// One playing sound, on an object of its own that the audio controller makes. It follows the player's volumes and,
/// unless it loops, removes itself when it has played. Its source holds its claim on the clip.
class AudioObject final : public engine::Component {
 public:
  using Requires = engine::Components<engine::AudioSource>;

  void Play(IAudioController& controller, AudioKind kind, engine::AudioClipPtr clip, bool loop, float pitch = 1);
  AudioKind Kind() const { return _kind; }

  /// Set for an effect played from a clip.
  EffectHandle Handle = EffectHandle::None;

 private:
  void FollowSettings();
  Routine EndAfter(float seconds);

  Ref<IAudioController> _controller;
  Ref<engine::AudioSource> _source;
  AudioKind _kind = AudioKind::Effect;
};

/// The controller's volume for a kind of sound.
float VolumeOf(const IAudioController& controller, AudioKind kind);

}  // namespace corvane::app
