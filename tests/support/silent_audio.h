#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/object.h"
#include "game/app/audio/i_audio_controller.h"

namespace corvane::test {

/// Plays nothing, and keeps the names of the effects asked for.
struct SilentAudio final : Object, app::IAudioController {
  bool Mute() const override { return true; }
  float EffectVolume() const override { return 0; }
  float MusicVolume() const override { return 0; }
  void PlayEffect(int, bool) override {}
  void PlayEffect(const std::string& address, bool) override { Effects.push_back(address); }
  app::EffectHandle PlayEffect(const engine::AudioClipPtr& clip, bool, float pitch) override {
    if (!clip) return app::EffectHandle::None;
    Clips.push_back(clip->Name());
    Pitches.push_back(pitch);
    return app::EffectHandle{++Started};
  }
  void StopEffect(app::EffectHandle effect) override { Stopped.push_back(effect); }
  void PlayBackground(int, bool) override {}
  void ClearAudio(app::AudioKind) override {}
  void ClearAllAudio() override {}

  std::vector<std::string> Effects;
  /// The clips asked for, and the pitch of each.
  std::vector<std::string> Clips;
  std::vector<float> Pitches;
  /// Every clip asked for counts here; each handle given out is its count.
  std::uint64_t Started = 0;
  std::vector<app::EffectHandle> Stopped;
};

}  // namespace corvane::test
