#pragma once

#include <optional>
#include <string>

#include "core/event.h"
#include "engine/animation/ease.h"
#include "engine/animation/virtual_camera.h"
#include "engine/render/camera.h"

namespace corvane::engine {

/// Moves the camera of its object to the winning virtual camera, blends when another takes over, and adds the live
/// one's noise. Without any virtual camera it leaves the camera where it is; the first is cut to.
class CameraBrain final : public Component {
 public:
  using Requires = Components<Camera>;

  static void Describe(Fields<CameraBrain>& f);

  /// The camera that is shown or blended to, or that the first update will choose.
  Ref<VirtualCamera> LiveCamera() const { return _live ? _live : VirtualCamera::Best(Channel); }
  /// True as soon as a camera has won that will be blended to.
  bool IsBlending() const;

  std::string Channel;
  /// For virtual cameras without a blend of their own.
  float BlendSeconds = 1;
  Ease BlendEase = Ease::InOutCubic;
  bool Unscaled = false;

  /// With the incoming and the outgoing camera; either may be empty.
  Event<Ref<VirtualCamera>, Ref<VirtualCamera>> CameraActivated;
  /// Raised after `CameraActivated` when there is no blend.
  Event<> CameraCut;

 private:
  void OnDisable() override;
  void LateUpdate() override;

  float SecondsTo(const Ref<VirtualCamera>& camera) const;
  void SwitchTo(const Ref<VirtualCamera>& camera);
  void Show(VirtualCamera::Pose pose, const CameraNoise& noise, float seconds);

  Ref<VirtualCamera> _live;
  /// Without noise.
  std::optional<VirtualCamera::Pose> _shown;
  VirtualCamera::Pose _blendStart;
  float _blendSeconds = 0;
  float _blendElapsed = 0;
  float _noisePhase = 0;
};

}  // namespace corvane::engine
