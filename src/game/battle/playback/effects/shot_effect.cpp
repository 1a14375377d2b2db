/*
 * Plays a shot as a chain of waits: `Play` starts one `Fire` routine, or one per target, and
 * `Fire` runs the muzzle, awaits `Travel`, shows the impact and calls `Stop`. The routines of one
 * shot share the same three particle systems. Callers follow its progress through the two flags
 * that `Play` and `Stop` set.
 */
#include "game/battle/playback/effects/shot_effect.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/effects/particle_helpers.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {

CORVANE_COMPONENT(ShotEffect);

void ShotEffect::Describe(Fields<ShotEffect>& f) {
  f("muzzle", &ShotEffect::_muzzle).Required();
  f("travelling", &ShotEffect::_travelling).Required();
  f("impact", &ShotEffect::_impact).Required();
  f("pathType", &ShotEffect::_pathType);
  f("specialPattern", &ShotEffect::_specialPattern);
  f("typeOfEffect", &ShotEffect::_typeOfEffect);
  f("waitTime", &ShotEffect::_waitTime);
  f("shotSpeed", &ShotEffect::_shotSpeed);
}

void ShotEffect::Play() {
  // Targets that are gone are dropped first, so `Targets[0]` exists below.
  std::erase_if(Targets, [](const auto& target) { return !target; });
  if (Targets.empty()) return Stop();

  SetActive(true);
  if (Guard) GetTransform().SetPosition(Guard->GameObjectToTarget->GetTransform().Position());
  _isFinished = false;
  _hasStarted = true;
  const std::size_t projectiles = _specialPattern == SpecialPattern::IndividualProjectiles ? Targets.size() : 1;
  for (std::size_t i = 0; i < projectiles; ++i) StartRoutine(Fire(Targets[i]), Segment::LateUpdate);
}

void ShotEffect::Stop() {
  _isFinished = true;
  _hasStarted = false;
}

Routine ShotEffect::Fire(Ref<engine::Transform> target) {
  _muzzle->GetTransform().SetLocalPosition(glm::vec3(0));
  _muzzle->Restart();
  co_await ParticleWait::Elapse(_muzzle, _waitTime);
  // The target can vanish during the wait, so it is checked here and again in `ShowImpact`.
  if (target) {
    // It sets off from the effect itself, turned back by as much as the point it flies to is turned.
    _travelling->GetTransform().SetLocalPosition(glm::vec3(0));
    _travelling->GetTransform().SetLocalEulerAngles(-target->LocalEulerAngles());
    // The goal is fixed here: a target that moves later does not bend the flight, but the impact
    // reads its position anew.
    co_await Travel(target->Position());
  }

  // `Row` and `Column` act alike, after one flight to the first target. A special shot with `None`
  // shows no impact, yet still waits for the impact's duration.
  if (_typeOfEffect != EffectType::Special || _specialPattern == SpecialPattern::IndividualProjectiles) {
    ShowImpact(target);
  } else if (_specialPattern != SpecialPattern::None) {
    for (const auto& each : Targets) ShowImpact(each);
  }
  co_await ParticleWait::Elapse(_impact);
  Stop();
}

Routine ShotEffect::Travel(glm::vec3 goal) {
  const float distance = glm::distance(goal, GetTransform().Position());
  _travelling->Play();
  // The flight ends by time, not by contact: 5 units at speed 10 take half a second. A speed of 0
  // or less skips it, as the loop would never end.
  for (float flown = 0; flown < distance && _shotSpeed > 0; flown += _shotSpeed * Time::Delta()) {
    for (engine::Particle& particle : _travelling->Particles())
      particle.Velocity = ShotPaths::Steer(_pathType, particle.Position, particle.Velocity, goal, _shotSpeed, distance);
    co_await NextFrame();
  }
  _travelling->Stop();
  _travelling->Clear();
}

void ShotEffect::ShowImpact(const Ref<engine::Transform>& target) const {
  if (!target) return;
  _impact->GetTransform().SetPosition(target->Position());
  _impact->Restart();
}

}  // namespace corvane::battle
