#pragma once

#include <cstdint>
#include <string>

#include "core/event.h"
#include "engine/audio/audio_clip.h"
#include "game/app/audio/volume_settings.h"

namespace corvane::app {

/// The audio ids of the music in the local database.
namespace Music {
inline constexpr int Menus = 0;
inline constexpr int Battle = 1;
inline constexpr int Formation = 2;
}  // namespace Music

enum class AudioKind { Background, Effect };

/// Names one effect that was started from a clip, so that its owner can stop it early. `None` names nothing.
enum class EffectHandle : std::uint64_t { None = 0 };

/// Plays every sound of the game at the player's volumes.
class IAudioController {
 public:
  virtual ~IAudioController() = default;

  virtual bool Mute() const = 0;
  /// What a source should play at; `Mute` is not part of it.
  virtual float EffectVolume() const = 0;
  virtual float MusicVolume() const = 0;

  virtual void PlayEffect(int audioId, bool loop = false) = 0;
  /// By the sound's key in the catalogue; an unknown one plays nothing.
  virtual void PlayEffect(const std::string& address, bool loop = false) = 0;
  /// `pitch` is also the speed it plays at. `None` when nothing plays.
  virtual EffectHandle PlayEffect(const engine::AudioClipPtr& clip, bool loop = false, float pitch = 1) = 0;
  /// Stops that effect when it still plays; nothing for one that has ended.
  virtual void StopEffect(EffectHandle effect) = 0;
  /// Plays beside any music that runs: clear that first.
  virtual void PlayBackground(int audioId, bool loop = true) = 0;

  /// These also stop what is still loading.
  virtual void ClearAudio(AudioKind kind) = 0;
  virtual void ClearAllAudio() = 0;

  Event<const VolumeSettings&> OnVolumeChanged;
};

}  // namespace corvane::app
