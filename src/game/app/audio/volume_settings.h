#pragma once

namespace corvane::app {

/// The audio settings, fired as a signal whenever they are loaded or changed. Volumes are from 0 to 1.
struct VolumeSettings {
  float EffectVolume = 0.5f;
  float MusicVolume = 0.5f;
  bool Mute = false;
  bool MuteEffects = false;
  bool MuteMusic = false;
};

}  // namespace corvane::app
