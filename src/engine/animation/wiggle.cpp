/*
 * Adds fading noise to the object's local position and rotation in `LateUpdate`. It remembers what
 * it added last, and takes that off before adding the next, so that other movement is kept.
 */
#include "engine/animation/wiggle.h"

#include "core/time.h"
#include "engine/animation/noise.h"
#include "engine/render/maths.h"
#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(Wiggle);

void Wiggle::Describe(Fields<Wiggle>& f) {
  f.Base<Component>();
  f("reach", &Wiggle::Reach);
  f("tilt", &Wiggle::Tilt);
  f("frequency", &Wiggle::Frequency);
  f.Operation("Wiggle", &Wiggle::Play);
}

void Wiggle::Play(float seconds) {
  // Takes off the old shake and sets the clock to 0, so a restart begins at full strength.
  Stop();
  _seconds = seconds;
}

void Wiggle::Stop() {
  if (_elapsed > 0) Displace(glm::vec3(0), NoRotation);
  _seconds = _elapsed = 0;
}

void Wiggle::LateUpdate() {
  if (!IsPlaying()) return;
  _elapsed += Time::UnscaledDelta();
  if (!IsPlaying()) return Stop();
  constexpr uint32_t OffsetChannels = 0;
  constexpr uint32_t TurnChannels = 3;
  // Falls evenly from 1 to 0: 0.25 seconds into a shake of 0.5, a `Reach` of 6 gives 3 at most for
  // noise within 1.
  const float strength = 1 - _elapsed / _seconds;
  const float phase = _elapsed * Frequency;
  Displace(Noise3(phase, OffsetChannels) * Reach * strength, Euler(Noise3(phase, TurnChannels) * Tilt * strength));
}

void Wiggle::Displace(glm::vec3 offset, glm::quat turn) {
  Transform& transform = GetTransform();
  transform.SetLocalPosition(transform.LocalPosition() - std::exchange(_offset, offset) + offset);
  // The last turn was multiplied on the right, so its inverse must go there too, before the new
  // one.
  transform.SetLocalRotation(transform.LocalRotation() * glm::inverse(std::exchange(_turn, turn)) * turn);
}

}  // namespace corvane::engine
