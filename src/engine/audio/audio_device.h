#pragma once

#include <memory>
#include <span>

#include "engine/audio/voice.h"

namespace corvane::engine {

// The loudspeaker. It follows the AudioSystem, which owns it, and tells it nothing in return. Main thread only.
class AudioDevice {
 public:
  // Null when the machine has none.
  static std::unique_ptr<AudioDevice> Open();
  virtual ~AudioDevice() = default;

  // Makes these voices heard, and no others. Gives how soon it must be asked again, in seconds: none while a sound
  // is still being readied, infinity while nothing is streamed.
  virtual double Follow(std::span<const Voice> voices) = 0;
};

}  // namespace corvane::engine
