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

  // Makes these voices heard, and no others.
  virtual void Follow(std::span<const Voice> voices) = 0;
};

}  // namespace corvane::engine
