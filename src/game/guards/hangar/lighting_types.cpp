/*
 * Names the three lighting rigs for the scene's description, which has to supply each of them, as
 * all three fields are required.
 */
#include "game/guards/hangar/lighting_types.h"

#include "engine/scene/component_type.h"

namespace corvane::guards {

CORVANE_COMPONENT(LightingTypes);

void LightingTypes::Describe(Fields<LightingTypes>& f) {
  f("directionalLighting", &LightingTypes::directionalLighting).Required();
  f("threePointLighting", &LightingTypes::threePointLighting).Required();
  f("dramaticLighting", &LightingTypes::dramaticLighting).Required();
}

}  // namespace corvane::guards
