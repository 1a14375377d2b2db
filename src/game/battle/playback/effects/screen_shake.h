#pragma once

#include "core/core_fwd.h"
#include "engine/animation/virtual_camera.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::battle {

struct ScreenShakeSettings {
  static void Describe(Fields<ScreenShakeSettings>& f);

  engine::NoiseProfile NoiseSettings;
  float Amplitude = 1;
  float Frequency = 1;
  float FadeInTime = 0;
  float FadeOutTime = 0;
};

/// Shakes the live camera when a guard is hit, and harder when one is destroyed. A shake stays on the camera that it
/// began on.
class VirtualCamera_ScreenShake final : public engine::Component {
 public:
  static void Describe(Fields<VirtualCamera_ScreenShake>& f);
  void Construct(Ref<SignalBus> signalBus);

  /// Dropped while a shake runs.
  void Shake(const ScreenShakeSettings& settings);
  /// Replaces a running shake, from the strength that it has reached.
  void ShakeOverRide(const ScreenShakeSettings& settings);
  /// Switches the noise of the live camera off at once.
  void SetDefaultNoiseProfile();

 private:
  void StopShake();
  Routine Run(ScreenShakeSettings settings, float gain);
  Routine Fade(float from, float to, float seconds);

  Ref<engine::CameraBrain> _cameraBrain;
  ScreenShakeSettings _guardHit;
  ScreenShakeSettings _guardDestroyed;

  Ref<engine::VirtualCamera> _shaken;
};

}  // namespace corvane::battle
