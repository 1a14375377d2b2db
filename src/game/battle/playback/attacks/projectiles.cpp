/*
 * Flies the pooled shots of an attack from launch to impact and back to their pool.
 * `FireProjectile` stores the shot, works out how near counts as arrival and starts the
 * `ProjectileEffect` routine. The base routine sets off through `Launch`, steps through `Advance`
 * and ends through `Burst`; straight shots, missiles and grenades vary those hooks, while beams
 * and guard effects replace the whole routine. The base holds the shared shot, clock and miss
 * object. That object outranks the guard as target, so it has to exist before a miss is aimed or
 * measured, and `OnReturning` removes it before the next use.
 */
#include "game/battle/playback/attacks/projectiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/log.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/line_renderer.h"
#include "engine/render/box_collider.h"
#include "engine/render/gravity_body.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/battle/playback/attacks/attack_dice.h"
#include "game/battle/playback/effects/oscilating_beam_effect.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {
namespace {

/// How far behind a guard that dodges its shots fly.
constexpr float MissDistance = 5;
/// How far from the middle of its target a shot is aimed, along each axis.
constexpr float AimSpread = 0.25f;
/// A bare point has no body: a shot bursts on reaching it.
constexpr float BarePointRange = 0.5f;

// A missile steers loosely from afar and tightly up close.
constexpr float MissileSettleSeconds = 0.1f;
// Beyond this the far turn speed and offset apply; at exactly 25 the near offset already does.
constexpr float MissileFarDistance = 25;
constexpr float MissileFarTurnSpeed = 90;
constexpr float MissileFarOffset = 500;
constexpr float MissileNearOffset = 5;
constexpr float MissileCloseDistance = 75;
constexpr float MissileCloseTurnSpeed = 360;
/// Its first heading is at least this much above its target's feet.
constexpr float MissileHeadingLift = 2;

/// After a beam's time is up, before it goes back.
constexpr float BeamCloseSeconds = 0.5f;
constexpr float InitialBeamOffsetRange = 5;

// Null for a shot at a bare point and also for a guard without a collider, so callers have to
// check.
Ref<engine::BoxCollider> BodyOf(const Shot& shot) {
  return shot.Guard ? shot.Guard->GetComponent<engine::BoxCollider>() : nullptr;
}

/// The share of the way that has been flown at that speed, up to all of it.
float FlownShare(float speed, float seconds, float distance) {
  // At speed 100, 0.2 seconds over a distance of 50 give 0.4, and from 0.5 seconds on it stays at
  // 1. A distance of 0 counts as flown, which avoids dividing by zero.
  return distance > 0 ? std::min(speed * seconds / distance, 1.f) : 1.f;
}

}  // namespace

CORVANE_COMPONENT(Timeline_Projectile);
CORVANE_COMPONENT(TimeLine_Missile);
CORVANE_COMPONENT(Timeline_Grenade);
CORVANE_COMPONENT(Timeline_Beam);
CORVANE_COMPONENT(Timeline_Effect);

std::string_view OperationName(ImpactKind kind) {
  switch (kind) {
    case ImpactKind::Hit: return "OnProjectileImpact";
    case ImpactKind::Miss: return "OnProjectileMiss";
    case ImpactKind::Relay: return "OnDroneImpact";
    case ImpactKind::ApplyEffect: return "OnApplyEffect";
  }
  // Reached only by a value outside the enumerators. As the switch has no default, compilers can
  // warn about a new kind that is left out.
  return {};
}

void Timeline_ProjectileBase::Describe(Fields<Timeline_ProjectileBase>& f) {
  f.Base<PooledEffect>();
  f("head", &Timeline_ProjectileBase::Head);
  f("duration", &Timeline_ProjectileBase::_duration);
  f("speed", &Timeline_ProjectileBase::_speed);
  f("detonationRange", &Timeline_ProjectileBase::_detonationRange);
}

void Timeline_ProjectileBase::FireProjectile(Shot shot) {
  _shot = std::move(shot);
  // Kept apart from the reference: once the guard is gone, `_shot.Guard` is as empty as for a bare
  // point, and only this flag tells the two apart.
  _aimsAtGuard = static_cast<bool>(_shot.Guard);
  if (Head) Head->SetActive(true);
  if (const auto body = BodyOf(_shot)) {
    // Extents are half sizes, so the range is the body's full width: an extent of 1.5 gives 3. A
    // guard without a collider leaves the range at the value it already has.
    _detonationRange = body->WorldBounds().Extents.x * 2;
  } else if (!_shot.Guard) {
    _detonationRange = BarePointRange;
  }
  _timer = 0;
  _distanceToTarget = glm::distance(GetTransform().Position(), TargetPosition());
  // A refused shot has its head showing and its data stored, but no routine runs that would repool
  // it.
  if (!Carries(_shot.Kind)) return Refuse(_shot.Kind);
  StartRoutine(ProjectileEffect(), Segment::EndOfFrame);
}

bool Timeline_ProjectileBase::Carries(ImpactKind) const {
  return true;
}

bool Timeline_ProjectileBase::HasTarget() const {
  if (_missObj) return true;
  // A shot at a bare point stands for one at a guard that is not on the field.
  if (!_aimsAtGuard) return true;
  if (!_shot.Guard) return false;
  return _shot.Guard->IsActiveAndEnabled();
}

// The order matters: a miss still has its guard in `_shot`, yet must fly at the miss object.
glm::vec3 Timeline_ProjectileBase::TargetPosition() const {
  if (_missObj) return _missObj->GetTransform().Position();
  if (_shot.Guard) return _shot.Guard->GetTransform().Position();
  return _shot.Point;
}

// Used as the height of the middle above the target's position, which presumes a position at the
// feet. Without a body it is 0, and the aim scatters about the position itself.
float Timeline_ProjectileBase::HalfHeight() const {
  if (_missObj) return _missObj->GetComponent<engine::BoxCollider>()->WorldBounds().Extents.y;
  const auto body = BodyOf(_shot);
  return body ? body->WorldBounds().Extents.y : 0;
}

glm::vec3 Timeline_ProjectileBase::AimAround(float lowest, float highest) const {
  Random& dice = AttackDice();
  const glm::vec3 target = TargetPosition();
  // Braces evaluate from left to right, so the dice are rolled for x, y and z in that order;
  // separate arguments in parentheses would not guarantee it.
  return {target.x + dice.Range(-AimSpread, AimSpread), target.y + dice.Range(lowest, highest),
          target.z + dice.Range(-AimSpread, AimSpread)};
}

// With a half height of 1, the aim lands between 0.75 and 1.25 above the target's position.
glm::vec3 Timeline_ProjectileBase::AimAtMiddle() const {
  const float middle = HalfHeight();
  return AimAround(middle - AimSpread, middle + AimSpread);
}

// A guard at z 10 that faces z 0 gets its miss point at z 15. The point stays there when the guard
// moves. A miss without a guard makes no object and flies at the bare point.
void Timeline_ProjectileBase::CalculateMiss() {
  if (!_shot.Guard) return;
  const engine::Transform& guard = _shot.Guard->GetTransform();
  engine::SceneObject& miss = engine::SceneObject::Create("Miss");
  miss.AddComponent<engine::BoxCollider>();
  miss.GetTransform().SetPosition(guard.Position() - guard.Forward() * MissDistance);
  _missObj = miss;
}

void Timeline_ProjectileBase::StartFlight() {
  _timer = 0;
  if (!IsMiss()) return;
  // Comes before the dodge, so the point is taken from where the guard stands as the flight
  // starts.
  CalculateMiss();
  Dodge();
}

void Timeline_ProjectileBase::Dodge() const {
  if (IsMiss() && _shot.Guard) _shot.Guard->Dodge();
}

// Measures to where the target is now, not to the scattered point in `_aim`, so a guard that moves
// into the path can set the shot off.
bool Timeline_ProjectileBase::InRange(glm::vec3 from) {
  _distanceToTarget = glm::distance(from, TargetPosition());
  return _distanceToTarget <= _detonationRange;
}

void Timeline_ProjectileBase::Detonate(glm::vec3 hitPoint) {
  if (_shot.OnImpact) {
    // A miss reports the miss point itself, not the place where the shot came within range.
    _shot.OnImpact({_shot.Kind, _shot.Guard, IsMiss() ? TargetPosition() : hitPoint, _shot.IsLastHit});
  }
  Dodge();
}

Routine Timeline_ProjectileBase::ProjectileEffect() {
  Launch();
  while (_timer < _duration) {
    // The wait comes before the step, so even a shot fired at point-blank range bursts on a later
    // frame than its launch.
    co_await NextFrame();
    _timer += Time::Delta();
    // The clock has already moved on, so a shot whose guard is gone hangs still only until its
    // duration is up.
    if (!HasTarget()) continue;
    Advance();
    if (InRange(GetTransform().Position())) {
      Burst(GetTransform().Position());
      break;
    }
  }
  Repool(0);
}

// `StartFlight` has to come before the aim, since a miss changes what `TargetPosition` and
// `HalfHeight` answer. Aim and distance are then fixed: a straight shot does not follow a guard
// that moves.
void Timeline_ProjectileBase::Launch() {
  _start = GetTransform().Position();
  StartFlight();
  _aim = AimAtMiddle();
  GetTransform().LookAt(_aim);
  _flightDistance = glm::distance(_start, TargetPosition());
}

void Timeline_ProjectileBase::Advance() {
  // Placed from the start each time instead of moved by a step, so after frames without a target
  // it resumes where the clock puts it. Once the whole way is flown it rests at `_aim`.
  GetTransform().SetPosition(engine::Lerp(_start, _aim, FlownShare(_speed, _timer, _flightDistance)));
}

void Timeline_ProjectileBase::Burst(glm::vec3 hitPoint) {
  Detonate(hitPoint);
}

// A miss object left behind would become the target of the next shot from the pool. Clearing the
// shot also lets go of its guard and callbacks.
void Timeline_ProjectileBase::OnReturning() {
  if (_missObj) _missObj->Destroy();
  _missObj = nullptr;
  _shot = {};
}

void Timeline_Projectile::Describe(Fields<Timeline_Projectile>& f) {
  f.Base<Timeline_ProjectileBase>();
}

void TimeLine_Missile::Describe(Fields<TimeLine_Missile>& f) {
  f.Base<Timeline_ProjectileBase>();
  f("missileSpeed", &TimeLine_Missile::_missileSpeed);
  f("missileTurnSpeed", &TimeLine_Missile::_missileTurnSpeed);
  f("randomOffset", &TimeLine_Missile::_randomOffset);
}

// Other kinds are dropped without a log, as the base `Refuse` does nothing.
bool TimeLine_Missile::Carries(ImpactKind kind) const {
  return kind == ImpactKind::Hit || kind == ImpactKind::Miss;
}

void TimeLine_Missile::Launch() {
  StartFlight();
  GetTransform().LookAt(AimAround(MissileHeadingLift, HalfHeight() + AimSpread));
}

void TimeLine_Missile::Advance() {
  // It steers by how far it was from its target before this step.
  _distanceToTarget = glm::distance(GetTransform().Position(), TargetPosition());
  MissileBehaviour();
}

// For the first 0.1 seconds it keeps the turn speed and offset that it already has. After that, a
// frame of 1/60 second turns it by up to 1.5 degrees from afar and up to 6 degrees close by.
void TimeLine_Missile::MissileBehaviour() {
  if (_timer > MissileSettleSeconds) {
    if (_distanceToTarget > MissileFarDistance) {
      _missileTurnSpeed = MissileFarTurnSpeed;
      _randomOffset = MissileFarOffset;
    } else {
      _randomOffset = MissileNearOffset;
      if (_distanceToTarget < MissileCloseDistance) _missileTurnSpeed = MissileCloseTurnSpeed;
    }
  }
  engine::Transform& transform = GetTransform();
  // The random offset is added before normalizing, so its pull depends on the distance: 500 swamps
  // the way to a target 100 off, while 5 bends it only slightly.
  const glm::vec3 wanted =
      engine::Normalized(TargetPosition() - transform.Position() + RandomPointWithin(_randomOffset));
  const float seconds = Time::Delta();
  transform.SetRotation(
      engine::RotateTowards(transform.Rotation(), engine::LookRotation(wanted), _missileTurnSpeed * seconds));
  // Moves along the new heading, not straight at the target, so the limited turn is what curves
  // the path.
  transform.SetPosition(transform.Position() + transform.Forward() * (_missileSpeed * seconds));
  _distanceToTarget = glm::distance(transform.Position(), TargetPosition());
}

void Timeline_Grenade::Describe(Fields<Timeline_Grenade>& f) {
  f.Base<Timeline_ProjectileBase>();
  f("initialAngle", &Timeline_Grenade::_initialAngle);
}

bool Timeline_Grenade::Carries(ImpactKind kind) const {
  return kind == ImpactKind::Hit || kind == ImpactKind::Miss;
}

// Solves the throw for its horizontal speed. With gravity 10, an angle of 45 degrees, a distance
// of 20 and equal heights, lift is 20 and the speed is sqrt(0.5 * 10 * 400 / 20) = 10. It rises at
// 10 as well, lands after 2 seconds and has covered 20.
glm::vec3 Timeline_Grenade::LaunchVelocity(glm::vec3 target) const {
  const engine::GravityBody& body = *GetComponent<engine::GravityBody>();
  // Only the strength of gravity is used; the arc presumes that it pulls straight down.
  const float gravity = glm::length(body.Acceleration());
  const float angle = glm::radians(_initialAngle);
  const glm::vec3 position = GetTransform().Position();
  const glm::vec2 across{target.x - position.x, target.z - position.z};
  const float distance = glm::length(across);
  const float height = position.y - target.y;
  // Below zero the point is above every arc at this angle: it is thrown as flat and as hard as it can be.
  const float lift = std::max(height + distance * std::tan(angle), std::numeric_limits<float>::min());
  const float speed = std::sqrt(0.5f * gravity * distance * distance / lift);
  // Forward towards the point, and up by the angle.
  const glm::vec2 heading = distance > 0 ? across / distance : glm::vec2(0);
  return glm::vec3(heading.x, 0, heading.y) * speed + engine::WorldUp * (speed * std::tan(angle));
}

void Timeline_Grenade::FireGrenade(glm::vec3 target) {
  GetComponent<engine::GravityBody>()->Velocity = LaunchVelocity(target);
}

void Timeline_Grenade::Launch() {
  _timer = 0;
  const glm::vec3 start = GetTransform().Position();
  // Makes the miss point before aiming, but skips `StartFlight`: the guard is not told to dodge
  // until `Detonate`.
  if (IsMiss()) CalculateMiss();
  const glm::vec3 aim = AimAtMiddle();
  GetTransform().LookAt(aim);
  GetTransform().SetPosition(start);
  FireGrenade(aim);
}

void Timeline_Grenade::Burst(glm::vec3 hitPoint) {
  // Copied before `Detonate`, so it is still at hand should the impact callback lead to `_shot`
  // being cleared.
  const Callback<void()> impactEvent = IsMiss() ? Callback<void()>() : _shot.ImpactEvent;
  Detonate(hitPoint);
  if (impactEvent) impactEvent();
}

void Timeline_Grenade::OnReturning() {
  GetComponent<engine::GravityBody>()->Velocity = glm::vec3(0);
  Timeline_ProjectileBase::OnReturning();
}

void Timeline_Beam::Describe(Fields<Timeline_Beam>& f) {
  f.Base<Timeline_ProjectileBase>();
  f("fxType", &Timeline_Beam::_fxType);
  f("beamDuration", &Timeline_Beam::_beamDuration);
  f("beamScale", &Timeline_Beam::_beamScale);
  f("OneShot", &Timeline_Beam::_oneShot);
  f("AnimateUV", &Timeline_Beam::_animateUV);
  f("UVTime", &Timeline_Beam::_uvTime);
  f("BeamFrames", &Timeline_Beam::_beamFrames);
  f("beamAudioSource", &Timeline_Beam::_beamAudioSource);
  f("beamLoop", &Timeline_Beam::_beamLoop);
  f("beamClose", &Timeline_Beam::_beamClose);
}

// Volume and mute are read once, when the hum starts; a later change of settings does not reach it
// from here.
void Timeline_Beam::PlayLoop() const {
  if (!_beamAudioSource || !_beamLoop) return;
  _beamAudioSource->SetVolume(Audio().EffectVolume());
  _beamAudioSource->SetMuted(Audio().Mute());
  _beamAudioSource->SetLoop(true);
  _beamAudioSource->SetClip(_beamLoop);
  _beamAudioSource->Play();
}

void Timeline_Beam::StopLoop() const {
  if (!_beamAudioSource) return;
  _beamAudioSource->Stop();
  _beamAudioSource->SetClip({});
}

void Timeline_Beam::OnReturning() {
  // Covers a beam that is sent back before its routine reaches its own `StopLoop`.
  StopLoop();
  Timeline_ProjectileBase::OnReturning();
}

void Timeline_Beam::Awake() {
  // Gathered once: a line added later would not be moved, widened or hidden with the others.
  for (const auto& line : GetComponentsInChildren<engine::LineRenderer>()) _lines.push_back(line);
}

bool Timeline_Beam::Carries(ImpactKind kind) const {
  return kind == ImpactKind::Hit || kind == ImpactKind::Miss || kind == ImpactKind::Relay;
}

void Timeline_Beam::ShowFrame(size_t frame) {
  if (frame >= _beamFrames.size()) return;
  for (const auto& line : _lines) line->Picture = _beamFrames[frame];
}

// Shows the first frame and lines up the second. With three frames, the following calls of
// `OnFrameStep` show 1, 2, 0 and so on.
void Timeline_Beam::Animate() {
  ShowFrame(0);
  _frameNo = 1;
}

void Timeline_Beam::OnFrameStep() {
  // Without frames, the remainder below would divide by zero.
  if (_beamFrames.empty()) return;
  ShowFrame(_frameNo);
  _frameNo = (_frameNo + 1) % _beamFrames.size();
}

void Timeline_Beam::SetLineEnd(glm::vec3 point) const {
  if (Head) Head->GetTransform().SetPosition(point);
  for (const auto& line : _lines) {
    // A bolt draws its own way to the head.
    if (line->GetComponent<OscilatingBeamEffect>()) continue;
    line->Points = {GetTransform().Position(), point};
  }
}

void Timeline_Beam::ShowLines(bool shown) const {
  for (const auto& line : _lines) line->SetEnabled(shown);
}

// Replaces the base flight, so `Launch`, `Advance` and `Burst` play no part. The lines are drawn
// in to the barrel and hidden first, so a reused beam does not show its last reach during setup.
Routine Timeline_Beam::ProjectileEffect() {
  const glm::vec3 start = GetTransform().Position();
  SetLineEnd(start);
  ShowLines(false);
  if (_beamScale > 0) {
    for (const auto& line : _lines) line->Width = _beamScale;
  }
  if (!_animateUV && !_beamFrames.empty()) ShowFrame(0);
  // A random shift of the texture, so that beams fired together need not scroll in step.
  _initialBeamOffset = AttackDice().Range(0.f, InitialBeamOffsetRange);
  if (_oneShot && _beamFrames.size() >= 2) Animate();

  StartFlight();
  // Measured after `StartFlight`, when a miss already has its own point to reach.
  const float distance = glm::distance(start, TargetPosition());
  SetLineEnd(start);
  ShowLines(true);
  PlayLoop();
  while (_timer < _beamDuration) {
    co_await NextFrame();
    // While the game stands still, so does the beam.
    if (Time::Scale() == 0) continue;
    _timer += Time::Delta();
    if (!HasTarget()) continue;
    const glm::vec3 head = engine::Lerp(start, TargetPosition(), FlownShare(_speed, _timer, distance));
    SetLineEnd(head);
    // There is no break: the impact callback runs again on each such frame, and whoever receives
    // it has to expect repeats.
    if (InRange(head)) Detonate(head);
  }
  StopLoop();
  Repool(BeamCloseSeconds);
}

void Timeline_Beam::Update() {
  if (!_animateUV) return;
  _animateUVTime += Time::Delta();
  if (_animateUVTime > 1) _animateUVTime = 0;
  // Time runs from 0 to 1 and starts over. At 0.5, with a `_uvTime` of 2 and a shift of 3, the
  // offset is 4.
  for (const auto& line : _lines) line->TextureOffset = {_animateUVTime * _uvTime + _initialBeamOffset, 0};
}

void Timeline_Effect::Describe(Fields<Timeline_Effect>& f) {
  f.Base<Timeline_ProjectileBase>();
}

void Timeline_Effect::Refuse(ImpactKind kind) const {
  Log::Error("OnApplyEffect: {}", OperationName(kind));
}

// Reports its impact before the first wait and only when it has a guard; the rest is waiting out
// the duration.
Routine Timeline_Effect::ProjectileEffect() {
  _timer = 0;
  if (_shot.OnImpact && _shot.Guard) {
    _shot.OnImpact({_shot.Kind, _shot.Guard, GetTransform().Position(), _shot.IsLastHit});
  }
  // Dropped at once, so the effect does not hold on to the guard or the callback while it plays.
  _shot.OnImpact = {};
  _shot.Guard = nullptr;
  while (_timer < _duration) {
    co_await NextFrame();
    _timer += Time::Delta();
  }
  Repool(0);
}

}  // namespace corvane::battle
