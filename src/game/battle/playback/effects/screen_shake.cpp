/*
 * Turns battle signals into camera noise whose strength changes over time. A guard hit goes
 * through `Shake`, a destroyed guard through `ShakeOverRide`, and both lead to `Run`, which awaits
 * two `Fade` steps and then cleans up. `_shaken` holds the camera in use and also marks that a
 * shake is running: clearing it ends the fades.
 */
#include "game/battle/playback/effects/screen_shake.h"

#include <cmath>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/camera_brain.h"
#include "engine/scene/component_type.h"
#include "game/battle/playback/battle_signals.h"

namespace corvane::battle {
namespace {

constexpr Logger ShakeLog("VirtualCamera_ScreenShake: ");
/// No profile, and both gains 0.
const engine::CameraNoise Still{.Profile = std::nullopt, .AmplitudeGain = 0, .FrequencyGain = 0};

}  // namespace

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
}

void VirtualCamera_ScreenShake::Shake(const ScreenShakeSettings& settings) {
  if (!_shaken) ShakeOverRide(settings);
}

void VirtualCamera_ScreenShake::ShakeOverRide(const ScreenShakeSettings& settings) {
  // Read first, because `StopShake` sets the gain to 0 and clears `_shaken`.
  const float gain = _shaken ? _shaken->Noise.AmplitudeGain : 0;
  StopShake();
  _shaken = _cameraBrain->LiveCamera();
  // Without a live camera nothing starts and `_shaken` stays empty, so the next `Shake` is not
  // dropped.
  if (_shaken) StartRoutine(Run(settings, gain));
}

void VirtualCamera_ScreenShake::SetDefaultNoiseProfile() {
  // A camera's noise is part of it, so there is always one to switch off.
  const Ref<engine::VirtualCamera> camera = _cameraBrain ? _cameraBrain->LiveCamera() : nullptr;
  if (!camera) return ShakeLog.Error("Current active virtual camera is null!!!");
  // A shake that runs ends at its next step.
  _shaken.Reset();
  camera->Noise = Still;
}

void VirtualCamera_ScreenShake::StopShake() {
  StopAllRoutines();
  if (const auto camera = std::exchange(_shaken, {})) camera->Noise = Still;
}

// `settings` is a copy because the routine outlives the call that passed it in.
Routine VirtualCamera_ScreenShake::Run(ScreenShakeSettings settings, float gain) {
  _shaken->Noise = {settings.NoiseSettings, gain, settings.Frequency};
  co_await Fade(gain, settings.Amplitude, settings.FadeInTime);
  co_await Fade(settings.Amplitude, 1, settings.FadeOutTime);
  // Must come last: it stops this component's routines, this one included.
  StopShake();
}

Routine VirtualCamera_ScreenShake::Fade(float from, float to, float seconds) {
  // From 0 to 2 over 0.5 seconds, the gain is 1 after 0.25. With 0 seconds the loop is skipped,
  // which also avoids a division by 0.
  for (float elapsed = 0; _shaken && elapsed < seconds; elapsed += Time::Delta()) {
    _shaken->Noise.AmplitudeGain = std::lerp(from, to, elapsed / seconds);
    co_await NextFrame();
  }
  // The loop ends before it writes `to` itself.
  if (_shaken) _shaken->Noise.AmplitudeGain = to;
}

}  // namespace corvane::battle
