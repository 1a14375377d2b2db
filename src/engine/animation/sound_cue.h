#pragma once

#include "core/fields_fwd.h"
#include "engine/audio/audio_source.h"

namespace corvane::engine {

/// A sound as a timeline or a feedback sequence plays it: once, through a source, whose volume and muting so apply.
struct SoundCue {
  static void Describe(Fields<SoundCue>& f);

  void Play() const;

  Ref<AudioSource> Source;
  /// The source's own when there is none.
  AudioClipPtr Clip;
  float Volume = 1;
};

}  // namespace corvane::engine
