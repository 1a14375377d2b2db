/*
 * Gives the ambient light, fog and sky settings, which the component inherits rather than declares
 * itself, the names under which templates set them.
 */
#include "engine/render/atmosphere.h"

#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(Atmosphere);

void Atmosphere::Describe(Fields<Atmosphere>& f) {
  f.Base<Component>();
  f("ambientAbove", &Atmosphere::AmbientAbove);
  f("ambientBelow", &Atmosphere::AmbientBelow);
  f("fog", &Atmosphere::Fog);
  f("fogStart", &Atmosphere::FogStart);
  f("fogEnd", &Atmosphere::FogEnd);
  f("skyTop", &Atmosphere::SkyTop);
  f("skyHorizon", &Atmosphere::SkyHorizon);
  f("skyBelow", &Atmosphere::SkyBelow);
  f("skySpread", &Atmosphere::SkySpread);
}

}  // namespace corvane::engine
