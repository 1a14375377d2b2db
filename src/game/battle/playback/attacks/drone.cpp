/*
 * Finds a drone's muzzle and its target point on demand. Both getters go through Point, which
 * searches the model by node name and stores the result in the member.
 */
#include "game/battle/playback/attacks/drone.h"

#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::battle {

CORVANE_COMPONENT(Drone);

void Drone::Describe(Fields<Drone>& f) {
  f("muzzle", &Drone::_muzzle);
  f("targetdummy", &Drone::_targetDummy);
}

engine::Transform& Drone::Muzzle() {
  return Point(_muzzle, "muzzle");
}

engine::Transform& Drone::TargetDummy() {
  return Point(_targetDummy, "targetdummy");
}

engine::Transform& Drone::Point(Ref<engine::Transform>& point, std::string_view name) {
  // A point that is already set wins over the search.
  if (!point) {
    const auto model = GetComponentInChildren<engine::ModelRenderer>(engine::Inactive::Include);
    const auto node = model ? model->FindNode(name) : nullptr;
    // The fallback is stored too, so a model that arrives later is not searched.
    point = node ? Ref<engine::Transform>(node->GetTransform()) : Ref<engine::Transform>(GetTransform());
  }
  return *point;
}

}  // namespace corvane::battle
