/*
 * Chooses the virtual camera that a channel should show and works out its pose. A timeline's shot
 * is held in `_shotBlend`, whose presence alone puts a camera ahead of any priority. `BeginShot`
 * and `EndShot` set and clear it, and switch the object on and back.
 */
#include "engine/animation/virtual_camera.h"

#include "engine/render/maths.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(VirtualCamera);

void NoiseProfile::Describe(Fields<NoiseProfile>& f) {
  f("position", &NoiseProfile::Position);
  f("rotation", &NoiseProfile::Rotation);
  f("frequency", &NoiseProfile::Frequency);
}

void VirtualCamera::Describe(Fields<VirtualCamera>& f) {
  f.Base<Component>();
  f("priority", &VirtualCamera::Priority);
  f("channel", &VirtualCamera::Channel);
  f("fov", &VirtualCamera::FieldOfView);
  f("blend", &VirtualCamera::Blend);
  f("follow", &VirtualCamera::Follow);
  f("followOffset", &VirtualCamera::FollowOffset);
  f("lookAt", &VirtualCamera::LookAt);
  f("lookOffset", &VirtualCamera::LookOffset);
  // Fills in the profile only; both gains keep their values.
  f.Setter("noise", [](VirtualCamera& camera, NoiseProfile profile) { camera.Noise.Profile = profile; });
}

Ref<VirtualCamera> VirtualCamera::Best(std::string_view channel) {
  const auto rank = [](const VirtualCamera& camera) {
    return std::pair(camera._shotBlend.has_value(), camera.Priority);
  };
  Ref<VirtualCamera> best;
  for (VirtualCamera* camera : Enabled()) {
    // With `>=`, the later of two equals in `Enabled()` wins. Pairs compare the shot first, so a
    // shot at priority 0 beats a camera at 100 without one.
    if (camera->Channel == channel && (!best || rank(*camera) >= rank(*best))) best = camera;
  }
  return best;
}

VirtualCamera::Pose VirtualCamera::CurrentPose() const {
  const glm::vec3 position = Follow ? Follow->Position() + FollowOffset : GetTransform().Position();
  // Aims from the position found above, so following and looking work together.
  return {position, LookAt ? LookRotation(LookAt->Position() + LookOffset - position) : GetTransform().Rotation(),
          FieldOfView};
}

void VirtualCamera::BeginShot(float blendSeconds) {
  // A second `BeginShot` without an `EndShot` must not record the active state that the first one
  // caused.
  if (!_shotBlend) _wasActiveBeforeShot = Node().ActiveSelf();
  _shotBlend = blendSeconds;
  SetActive(true);
}

void VirtualCamera::EndShot() {
  // Clearing the shot as it is tested makes a repeated `EndShot` harmless.
  if (std::exchange(_shotBlend, std::nullopt)) SetActive(_wasActiveBeforeShot);
}

}  // namespace corvane::engine
