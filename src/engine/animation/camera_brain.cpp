/*
 * Drives the object's transform and field of view from the best virtual camera of a channel.
 * LateUpdate switches when the winner changes, mixes the pose at the switch with the live camera's
 * current one, and leaves the noise to Show. The last pose before noise is kept in _shown: it is
 * where the next blend starts, and while it is empty a switch is a cut.
 */
#include "engine/animation/camera_brain.h"

#include "core/time.h"
#include "engine/animation/noise.h"
#include "engine/render/maths.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(CameraBrain);

void CameraBrain::Describe(Fields<CameraBrain>& f) {
  f.Base<Component>();
  f("channel", &CameraBrain::Channel);
  f("blend", &CameraBrain::BlendSeconds);
  f("ease", &CameraBrain::BlendEase);
  f("unscaled", &CameraBrain::Unscaled);
}

// A new winner is taken over only in LateUpdate; until then the answer is whether that switch will
// blend.
bool CameraBrain::IsBlending() const {
  const Ref<VirtualCamera> best = VirtualCamera::Best(Channel);
  return best == _live ? _blendElapsed < _blendSeconds : SecondsTo(best) > 0;
}

void CameraBrain::OnDisable() {
  _live.Reset();
  _shown.reset();
  // Otherwise an interrupted blend would still count as running when there is no best camera to
  // differ from the empty _live.
  _blendSeconds = 0;
}

void CameraBrain::LateUpdate() {
  if (const Ref<VirtualCamera> best = VirtualCamera::Best(Channel); best != _live) SwitchTo(best);
  if (!_live) return;

  const float seconds = Unscaled ? Time::UnscaledDelta() : Time::Delta();
  // Advanced before the mix, so a blend moves in its first frame: 0.1 s into 1 s with InOutCubic
  // gives a share of 0.004.
  _blendElapsed += seconds;
  VirtualCamera::Pose pose = _live->CurrentPose();
  if (_blendElapsed < _blendSeconds) {
    const float share = Evaluate(BlendEase, _blendElapsed / _blendSeconds);
    pose = {Lerp(_blendStart.Position, pose.Position, share), Slerp(_blendStart.Rotation, pose.Rotation, share),
            Lerp(_blendStart.FieldOfView, pose.FieldOfView, share)};
  }
  _shown = pose;
  Show(pose, _live->Noise, seconds);
}

float CameraBrain::SecondsTo(const Ref<VirtualCamera>& camera) const {
  return camera && _shown ? camera->BlendSeconds().value_or(BlendSeconds) : 0;
}

void CameraBrain::SwitchTo(const Ref<VirtualCamera>& camera) {
  _blendSeconds = SecondsTo(camera);
  _blendElapsed = 0;
  // From what is on screen, so that a change in the middle of a blend does not jump.
  if (_shown) _blendStart = *_shown;
  // The exchange comes before the call, so handlers that ask for LiveCamera get the incoming one.
  CameraActivated(camera, std::exchange(_live, camera));
  if (camera && _blendSeconds <= 0) CameraCut();
}

void CameraBrain::Show(VirtualCamera::Pose pose, const CameraNoise& noise, float seconds) {
  if (noise.Profile && noise.FrequencyGain != 0) {
    constexpr uint32_t PositionChannels = 0;
    constexpr uint32_t RotationChannels = 3;
    // Adding up the phase lets the frequency change without a jump in the noise.
    _noisePhase += seconds * noise.Profile->Frequency * noise.FrequencyGain;
    pose.Position +=
        pose.Rotation * (Noise3(_noisePhase, PositionChannels) * noise.Profile->Position * noise.AmplitudeGain);
    pose.Rotation *= Euler(Noise3(_noisePhase, RotationChannels) * noise.Profile->Rotation * noise.AmplitudeGain);
  }
  GetTransform().SetPosition(pose.Position);
  GetTransform().SetRotation(pose.Rotation);
  GetComponent<Camera>()->FieldOfView = pose.FieldOfView;
}

}  // namespace corvane::engine
