#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/scene/system.h"

namespace corvane::engine {

class AudioDevice;

// All that is playing. Voices run on the frame loop's real time, not the device's, so they start and end on the same
// frames whether or not anything is heard. A headless game opens no device. Most code uses an AudioSource instead.
class AudioSystem : public System {
 public:
  // Beyond this, a new voice displaces the oldest of the least important.
  static constexpr std::size_t MostVoices = 32;

  static AudioSystem& Get() { return GetSystem<AudioSystem>(); }
  AudioSystem();
  ~AudioSystem() override;

  // Zero for no clip, or when every voice is taken by something more important.
  VoiceId Play(AudioClipPtr clip, const VoiceSettings& settings = {});
  // These take voices that have ended too.
  void Change(VoiceId voice, const VoiceSettings& settings);
  void Stop(VoiceId voice);
  bool IsPlaying(VoiceId voice) const;

  std::span<const Voice> Voices() const { return _voices; }

 private:
  void OnInput() override;
  void OnLayout() override;

  std::vector<Voice> _voices;  // Oldest first.
  VoiceId _lastId = 0;
  std::unique_ptr<AudioDevice> _device;
  bool _deviceTried = false;
};

}  // namespace corvane::engine
