#include "game/battle/playback/effects/screen_shake.h"

#include <cmath>

#include "core/signal_bus.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/camera_brain.h"
#include "engine/scene/component_type.h"
#include "game/battle/playback/battle_signals.h"

namespace corvane::battle {

CORVANE_COMPONENT(VirtualCamera_ScreenShake);

void ScreenShakeSettings::Describe(Fields<ScreenShakeSettings>& f) {
  f("noise", &ScreenShakeSettings::NoiseSettings).Required();
  f("amplitude", &ScreenShakeSettings::Amplitude);
  f("frequency", &ScreenShakeSettings::Frequency);
  f("fadeInTime", &ScreenShakeSettings::FadeInTime);
  f("fadeOutTime", &ScreenShakeSettings::FadeOutTime);
}

void VirtualCamera_ScreenShake::Describe(Fields<VirtualCamera_ScreenShake>& f) {
  f("cameraBrain", &VirtualCamera_ScreenShake::_cameraBrain).Required();
  f("guardHit", &VirtualCamera_ScreenShake::_guardHit);
  f("guardDestroyed", &VirtualCamera_ScreenShake::_guardDestroyed);
}

void VirtualCamera_ScreenShake::Construct(Ref<SignalBus> signalBus) {
  signalBus->Subscribe<GuardHitSignal>({this, [this] { Shake(_guardHit); }});
  signalBus->Subscribe<GuardDestroyedSignal>({this, [this] { ShakeOverRide(_guardDestroyed); }});
  signalBus->Subscribe<BattleUnloadingSignal>({this, &VirtualCamera_ScreenShake::SetDefaultNoiseProfile});
}

void VirtualCamera_ScreenShake::Shake(const ScreenShakeSettings& settings) {
  if (!_shaken) ShakeOverRide(settings);
}

void VirtualCamera_ScreenShake::ShakeOverRide(const ScreenShakeSettings& settings) {
  const float gain = _shaken ? _shaken->Noise.AmplitudeGain : 0;
  SetDefaultNoiseProfile();
  _shaken = _cameraBrain->LiveCamera();
  if (_shaken) StartRoutine(Run(settings, gain));
}

void VirtualCamera_ScreenShake::SetDefaultNoiseProfile() {
  StopAllRoutines();
  if (const auto camera = std::exchange(_shaken, {})) camera->Noise = {};
}

Routine VirtualCamera_ScreenShake::Run(ScreenShakeSettings settings, float gain) {
  _shaken->Noise = {settings.NoiseSettings, gain, settings.Frequency};
  co_await Fade(gain, settings.Amplitude, settings.FadeInTime);
  co_await Fade(settings.Amplitude, 1, settings.FadeOutTime);
  SetDefaultNoiseProfile();
}

Routine VirtualCamera_ScreenShake::Fade(float from, float to, float seconds) {
  for (float elapsed = 0; _shaken && elapsed < seconds; elapsed += Time::Delta()) {
    _shaken->Noise.AmplitudeGain = std::lerp(from, to, elapsed / seconds);
    co_await NextFrame();
  }
}

}  // namespace corvane::battle
