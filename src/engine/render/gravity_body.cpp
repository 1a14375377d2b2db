#include "engine/render/gravity_body.h"

#include "core/time.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(GravityBody);

void GravityBody::Describe(Fields<GravityBody>& f) {
  f.Base<Component>();
  f("velocity", &GravityBody::Velocity);
  f("gravity", &GravityBody::UseGravity);
  f("gravityScale", &GravityBody::GravityScale);
}

void GravityBody::Update() {
  // Exact for a constant pull, so a thrown body lands in the same place at any frame rate or game speed.
  const float seconds = Time::Delta();
  const glm::vec3 gain = Acceleration() * seconds;
  GetTransform().SetPosition(GetTransform().Position() + (Velocity + gain / 2.f) * seconds);
  Velocity += gain;
}

}  // namespace corvane::engine
