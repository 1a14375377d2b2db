#pragma once

#include "engine/scene/component.h"

namespace corvane::guards {

/// The three lighting rigs that a scene can light its guards with. Whoever picks one switches the others off.
class LightingTypes final : public engine::Component {
 public:
  static void Describe(Fields<LightingTypes>& f);

  Ref<engine::SceneObject> directionalLighting;
  Ref<engine::SceneObject> threePointLighting;
  Ref<engine::SceneObject> dramaticLighting;
};

}  // namespace corvane::guards
