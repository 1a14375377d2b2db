#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace corvane::engine {

// Never reused; zero is no voice.
using VoiceId = std::uint64_t;

struct VoiceSettings {
  float Volume = 1;
  float Pitch = 1;  // Also the speed.
  bool Loop = false;
  int Priority = 128;  // 0 is the most important, 256 the least.
};

// One playing of a clip.
struct Voice {
  VoiceId Id = 0;
  AudioClipPtr Clip;
  VoiceSettings Settings;
  double Position = 0;  // In seconds.
};

}  // namespace corvane::engine
