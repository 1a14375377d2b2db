/*
 * Registers the light component and ties its template fields to its members, after those of the
 * base component.
 */
#include "engine/render/light.h"

#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(Light);

void Light::Describe(Fields<Light>& f) {
  f.Base<Component>();
  f("type", &Light::Type);
  f("color", &Light::Tint);
  f("intensity", &Light::Intensity);
  f("range", &Light::Range);
}

}  // namespace corvane::engine
