/*
 * Reads a sound cue's fields and plays it as a one-shot; without a source, playing does nothing.
 */
#include "engine/animation/sound_cue.h"

#include "core/fields.h"
#include "engine/scene/codecs.h"

namespace corvane::engine {

void SoundCue::Describe(Fields<SoundCue>& f) {
  f("target", &SoundCue::Source).Required();
  f("clip", &SoundCue::Clip);
  f("volume", &SoundCue::Volume);
}

void SoundCue::Play() const {
  if (Source) Source->PlayOneShot(Clip ? Clip : Source->Clip(), Volume);
}

}  // namespace corvane::engine
