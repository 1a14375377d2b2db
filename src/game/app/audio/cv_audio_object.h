#pragma once

#include <vector>

#include "core/signal_bus.h"
#include "engine/audio/audio_source.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/view_signals.h"

namespace corvane::app {

/// Gives an audio source of a template the player's volume, and fades it out when another screen is asked for.
///
///   <AudioSource clip="shot_rail" with="CVAudioObject" type="Effect" volumeBoost="0.05"/>
class CVAudioObject final : public engine::Component {
 public:
  using Requires = engine::Components<engine::AudioSource>;

  static void Describe(Fields<CVAudioObject>& f);
  void Construct(Ref<IAudioController> audio, SignalBus& signalBus);

  /// Back to the player's volume.
  void ChangeVolume();
  /// A share of the volume of its kind, whatever the mute.
  void ChangeVolumeMod(float factor);

 private:
  /// A pooled object that was faded out is heard again at its next use.
  void OnEnable() override { ChangeVolume(); }
  void OnChangeView(const ChangeViewSignal& request);
  /// The boost is added to a volume that is heard at all.
  void SetVolumeWithBoost(float volume);

  Ref<IAudioController> _audio;
  AudioKind _type = AudioKind::Effect;
  float _volumeBoost = 0;
  std::vector<States> _audioDecreaseExcludedScenes;
};

}  // namespace corvane::app
