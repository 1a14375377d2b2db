#include "game/battle/playback/attacks/projectiles.h"

#include <cmath>

#include "core/time.h"
#include "core/waits.h"
#include "engine/particles/line_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/attacks/attack_dice.h"
#include "game/battle/playback/effects/oscilating_beam_effect.h"

namespace corvane::battle {
namespace {

/// A missile's first stretch along its barrel, as a share of the distance.
constexpr float MissileRunOut = 0.25f;
/// The share of its flight that a missile would cover at its starting speed; it accelerates to make up the rest.
constexpr float MissileStartingPace = 0.55f;
/// What a missile's climb adds to its flight, in metres a second.
constexpr float ClimbSpeed = 14;
/// A grenade aimed above its own arc still gets one.
constexpr float LeastGrenadeDrop = 0.5f;

}  // namespace

CORVANE_COMPONENT(Timeline_Projectile);
CORVANE_COMPONENT(TimeLine_Missile);
CORVANE_COMPONENT(Timeline_Grenade);
CORVANE_COMPONENT(Timeline_Beam);
CORVANE_COMPONENT(Timeline_Effect);

void Timeline_ProjectileBase::Describe(Fields<Timeline_ProjectileBase>& f) {
  f.Base<PooledEffect>();
  f("head", &Timeline_ProjectileBase::Head);
  f("lingers", &Timeline_ProjectileBase::_lingers);
  f("speed", &Timeline_ProjectileBase::_speed);
  f("scatter", &Timeline_ProjectileBase::_scatter);
}

void Timeline_ProjectileBase::FireProjectile(Shot shot) {
  if (Head) Head->SetActive(true);
  StartRoutine(ProjectileEffect(std::move(shot)));
}

Routine Timeline_ProjectileBase::ProjectileEffect(Shot shot) {
  const glm::vec3 to = shot.Point + RandomPointWithin(_scatter);
  const float seconds = PlanFlight(shot.From, to);
  for (float timer = 0; timer < seconds; timer += Time::Delta()) {
    MoveTo(PointAt(shot.From.Position, to, timer / seconds));
    co_await NextFrame();
  }
  MoveTo(to);
  shot.OnImpact({shot.Kind, shot.Guard, to, shot.IsLastHit});
  OnArrived();
  Repool(_lingers);
}

float Timeline_ProjectileBase::PlanFlight(const Barrel& from, glm::vec3 to) {
  return glm::distance(from.Position, to) / _speed;
}

glm::vec3 Timeline_ProjectileBase::PointAt(glm::vec3 from, glm::vec3 to, float share) const {
  return engine::Lerp(from, to, share);
}

void Timeline_ProjectileBase::MoveTo(glm::vec3 point) {
  if (engine::Normalized(point - GetTransform().Position()) != glm::vec3(0)) GetTransform().LookAt(point);
  GetTransform().SetPosition(point);
}

void Timeline_ProjectileBase::OnArrived() {
  if (Head) Head->SetActive(false);
}

void Timeline_Projectile::Describe(Fields<Timeline_Projectile>& f) {
  f.Base<Timeline_ProjectileBase>();
}

void TimeLine_Missile::Describe(Fields<TimeLine_Missile>& f) {
  f.Base<Timeline_ProjectileBase>();
  f("climb", &TimeLine_Missile::_climb);
  f("randomOffset", &TimeLine_Missile::_randomOffset);
}

float TimeLine_Missile::PlanFlight(const Barrel& from, glm::vec3 to) {
  const float runOut = glm::distance(from.Position, to) * MissileRunOut;
  const glm::vec3 rise = engine::WorldUp * _climb;
  _departure = from.Direction * runOut + rise + RandomPointWithin(_randomOffset);
  _approach = engine::Normalized(from.Position - to) * runOut + rise + RandomPointWithin(_randomOffset);
  return Timeline_ProjectileBase::PlanFlight(from, to) + _climb / ClimbSpeed;
}

glm::vec3 TimeLine_Missile::PointAt(glm::vec3 from, glm::vec3 to, float share) const {
  const float t = share * std::lerp(MissileStartingPace, 1.f, share);
  const float u = 1 - t;
  return u * u * u * from + 3 * u * u * t * (from + _departure) + 3 * u * t * t * (to + _approach) + t * t * t * to;
}

void Timeline_Grenade::Describe(Fields<Timeline_Grenade>& f) {
  f.Base<Timeline_ProjectileBase>();
  f("initialAngle", &Timeline_Grenade::_initialAngle);
  f("gravity", &Timeline_Grenade::_gravity);
}

float Timeline_Grenade::PlanFlight(const Barrel& from, glm::vec3 to) {
  const glm::vec3 way = to - from.Position;
  _drop = std::max(std::hypot(way.x, way.z) * std::tan(glm::radians(_initialAngle)) - way.y, LeastGrenadeDrop);
  return std::sqrt(2 * _drop / _gravity);
}

glm::vec3 Timeline_Grenade::PointAt(glm::vec3 from, glm::vec3 to, float share) const {
  return engine::Lerp(from, to, share) + engine::WorldUp * (_drop * share * (1 - share));
}

void Timeline_Beam::Describe(Fields<Timeline_Beam>& f) {
  f.Base<Timeline_ProjectileBase>();
  f("beamDuration", &Timeline_Beam::_beamDuration);
}

void Timeline_Beam::Awake() {
  for (const auto& line : GetComponentsInChildren<engine::LineRenderer>()) _lines.push_back({line, line->Width});
}

void Timeline_Beam::OnAppeared() {
  SetStrength(1);
}

void Timeline_Beam::MoveTo(glm::vec3 point) {
  if (Head) Head->GetTransform().SetPosition(point);
  for (const Line& line : _lines) {
    // A bolt draws its own way to the head.
    if (line.Renderer->GetComponent<OscilatingBeamEffect>()) continue;
    line.Renderer->Points = {GetTransform().Position(), point};
  }
}

Routine Timeline_Beam::FadeOut() {
  for (float timer = 0; timer < _beamDuration; timer += Time::Delta()) {
    const float share = timer / _beamDuration;
    SetStrength(1 - share * share);
    co_await NextFrame();
  }
  SetStrength(0);
  Timeline_ProjectileBase::OnArrived();
}

void Timeline_Beam::SetStrength(float share) const {
  for (const Line& line : _lines) line.Renderer->Width = line.Width * share * GetTransform().LocalScale().x;
}

void Timeline_Effect::Describe(Fields<Timeline_Effect>& f) {
  f.Base<Timeline_ProjectileBase>();
}

}  // namespace corvane::battle
