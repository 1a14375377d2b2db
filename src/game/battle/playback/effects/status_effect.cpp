/*
 * Starts the object's own particle system and reports itself as started until stopped; `Reset`
 * only moves it back to its parent's origin.
 */
#include "game/battle/playback/effects/status_effect.h"

#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::battle {

CORVANE_COMPONENT(StatusEffect);

void StatusEffect::Play() {
  SetActive(true);
  GetComponent<engine::ParticleSystem>()->Play();
  _hasStarted = true;
}

void StatusEffect::Reset() {
  GetTransform().SetLocalPosition(glm::vec3(0));
}

}  // namespace corvane::battle
