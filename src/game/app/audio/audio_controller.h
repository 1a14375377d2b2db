/*
 * Declares the controller that starts, tracks and clears the game's sounds. The public calls
 * narrow down to the private `Play`, directly for a clip or through `PlayById` and `LoadAndPlay`
 * for an id or address. The stored settings decide the volumes, the object list serves stopping
 * and clearing, and a cancellation source for each kind covers sounds that are still loading.
 */
#pragma once

#include <vector>

#include "core/async.h"
#include "core/signal_bus.h"
#include "engine/engine_fwd.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/data/data_fwd.h"

namespace corvane::app {

class AudioObject;

/// A service. It is silent until the first `VolumeSettings` arrive.
class AudioController final : public Object, public IAudioController {
 public:
  /// The sounds' objects go under `parent`.
  AudioController(Ref<engine::SceneObject> parent, SignalBus& signalBus, data::IDatabaseController& database);

  bool Mute() const override { return _settings.Mute; }
  float EffectVolume() const override;
  float MusicVolume() const override;

  void PlayEffect(int audioId, bool loop) override;
  void PlayEffect(const std::string& address, bool loop) override;
  EffectHandle PlayEffect(const engine::AudioClipPtr& clip, bool loop, float pitch) override;
  void StopEffect(EffectHandle effect) override;
  void PlayBackground(int audioId, bool loop) override;

  void ClearAudio(AudioKind kind) override;
  void ClearAllAudio() override;

 private:
  void OnVolumeSettings(const VolumeSettings& settings);
  void PlayById(AudioKind kind, int audioId, bool loop);
  Async<> LoadAndPlay(AudioKind kind, std::string address, bool loop);
  AudioObject& Play(AudioKind kind, engine::AudioClipPtr clip, bool loop, float pitch = 1);
  // Music and effects have separate sources, so clearing one kind leaves the pending loads of the
  // other alone.
  CancellationSource& LoadsOf(AudioKind kind) { return kind == AudioKind::Background ? _musicLoads : _effectLoads; }

  Ref<engine::SceneObject> _parent;
  data::IDatabaseController& _database;
  // Zeroed on purpose: the defaults of `VolumeSettings` are 0.5 and would be heard before the
  // player's own settings are known.
  VolumeSettings _settings{.EffectVolume = 0, .MusicVolume = 0};
  // Does not keep a sound alive: an entry becomes empty once its object is destroyed.
  std::vector<Ref<AudioObject>> _objects;
  CancellationSource _musicLoads;
  CancellationSource _effectLoads;
  // The number of the last handle given out. It is never reset, so an old handle cannot name a
  // newer effect.
  std::uint64_t _lastEffect = 0;
};

}  // namespace corvane::app
