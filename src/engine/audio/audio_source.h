#pragma once

#include <vector>

#include "core/fields_fwd.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace corvane::engine {

// Plays its clip, and any number of one-shots over it. Changes reach what is already playing. Disabling it stops
// everything, and a disabled source plays nothing. Sounds have no place in the world, and ignore the time scale.
//
//   <AudioSource clip="shot_rail" volume="0.8" playOnEnable="false"/>
class AudioSource : public Component {
 public:
  static void Describe(Fields<AudioSource>& f);

  const AudioClipPtr& Clip() const { return _clip; }
  // Another clip stops the one that is playing.
  void SetClip(AudioClipPtr clip);

  float Volume() const { return _settings.Volume; }
  void SetVolume(float volume);
  float Pitch() const { return _settings.Pitch; }
  void SetPitch(float pitch);
  bool Loops() const { return _settings.Loop; }
  void SetLoop(bool loop);
  int Priority() const { return _settings.Priority; }
  void SetPriority(int priority);
  // A muted source plays on, unheard.
  bool IsMuted() const { return _muted; }
  void SetMuted(bool muted);

  // From the start.
  void Play();
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
  // The clip and the one-shots.
  void Stop();
  bool IsPlaying() const;

  bool PlayOnEnable = true;

 private:
  struct OneShot {
    VoiceId Id = 0;
    float VolumeScale = 1;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  VoiceSettings SettingsFor(float volumeScale, bool loop) const;
  void Apply() const;

  AudioClipPtr _clip;
  VoiceSettings _settings;
  bool _muted = false;
  VoiceId _voice = 0;
  std::vector<OneShot> _oneShots;
};

}  // namespace corvane::engine
