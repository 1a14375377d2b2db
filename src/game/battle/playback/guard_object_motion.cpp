// How a guard is animated, pushed and turned.
#include "core/log.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/attacks/attack_dice.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {
namespace {

using namespace GuardAnimationTriggers;

/// Each way.
constexpr float DodgeSeconds = 0.5f;
constexpr float DefaultTurnSeconds = 1;

/// Closes in on the target: slowly at first, and the slower the longer the way.
void Approach(engine::Transform& transform, glm::vec3 target, float elapsed, float distance) {
  // The step starts from the current position, not from where the move began, so the fractions add
  // up. With a distance of 2 and 0.1 seconds elapsed, this frame covers 0.05 of what is left. The
  // goal is neared but need not be reached, so callers set the end position themselves. A distance
  // of 0 would divide by zero.
  if (distance > 0) transform.SetLocalPosition(engine::Lerp(transform.LocalPosition(), target, elapsed / distance));
}

}  // namespace

Async<> GuardObject::PlayAnimation(engine::AnimatorKey trigger) {
  if (!Animator) co_return;
  // Read before the trigger is set, so that the length below belongs to the interrupted state.
  const engine::Animator::StateInfo playing = Animator->CurrentState();
  if (playing.NameHash == trigger.Hash) {
    Log::Warning("GuardObject ({}): Animation already playing => ignoring...)", Name());
    co_return;
  }
  Animator->SetTrigger(trigger);
  co_await Delay(playing.Length);
}

void GuardObject::Idle() {
  if (Animator && Animator->CurrentState().NameHash != IdleTriggerKey.Hash) Animator->SetTrigger(IdleTriggerKey);
}

Async<> GuardObject::DodgyDodge() {
  Random& dice = AttackDice();
  const auto reach = static_cast<float>(dice.Range(1, 3));
  const glm::vec3 target{dice.Chance(0.5) ? -reach : reach, 0, 0};
  // The target is in the parent's space, but the animation has to match the side that the guard
  // itself sees. For a guard turned half round, a target x of -2 becomes 2, and it plays the dodge
  // to the right.
  const bool toItsLeft = (glm::inverse(GetTransform().LocalRotation()) * target).x < 0;
  PlayAnimation(toItsLeft ? DodgeTriggerKey : DodgeRightTriggerKey).Forget();
  // Two side steps at once would both write the local position. The new one starts from wherever
  // the stopped one left the guard.
  _sideStep.Stop();
  _sideStep = StartRoutine(SideStep(target));
  co_await RoutineHandle(_sideStep);
}

Routine GuardObject::SideStep(glm::vec3 target) {
  const float distance = glm::distance(target, GetTransform().LocalPosition());
  for (const glm::vec3 goal : std::array{target, glm::vec3(0)}) {
    for (float elapsed = 0; elapsed < DodgeSeconds; elapsed += Time::Delta()) {
      // While time stands still, elapsed does not grow, but each call would still move the guard a
      // little further. The check holds it in place.
      if (Time::Delta() > 0) Approach(GetTransform(), goal, elapsed, distance);
      co_await NextFrame();
    }
  }
  GetTransform().SetLocalPosition(glm::vec3(0));
}

Routine GuardObject::ApplyForce(glm::vec3 target, float duration, Callback<void()> callback) {
  if (!Animator) co_return;
  const auto isAnimated = [this] { return Animator && Animator->IsActiveAndEnabled(); };
  const float distance = glm::distance(target, Model->LocalPosition());
  for (float elapsed = 0; elapsed < duration && isAnimated(); elapsed += Time::Delta()) {
    if (Time::Delta() > 0) Approach(*Model, target, elapsed, distance);
    co_await NextFrame();
  }
  // A model that was switched off midway stays where it is, and the callback is not run.
  if (!isAnimated()) co_return;
  Model->SetLocalPosition(target);
  callback();
}

void GuardObject::HandleAimRotation(const Ref<engine::Transform>& target, float duration) {
  const engine::Transform* parent = GetTransform().ParentTransform();
  // Without a target the point lies ahead of the guard along its parent's forward, so the
  // direction worked out in TurnTowards is the parent's own.
  const glm::vec3 ahead = GetTransform().Position() + (parent ? parent->Forward() : engine::WorldForward);
  TurnTowards(target ? target->Position() : ahead, duration);
}

void GuardObject::TurnTowards(glm::vec3 point, float duration) {
  if (!Node().ActiveInHierarchy()) return;
  const glm::vec3 direction = engine::Normalized(point - GetTransform().Position());
  _turn.Stop();
  _turn = StartRoutine(RotateGuard(direction, duration > 0 ? duration : DefaultTurnSeconds));
}

Routine GuardObject::RotateGuard(glm::vec3 direction, float duration) {
  // Each step turns from the present rotation, so halfway through the time it takes half of the
  // angle still left, not half of the whole.
  const glm::quat look = engine::LookRotation(direction);
  for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
    if (Time::Delta() > 0)
      GetTransform().SetRotation(engine::Slerp(GetTransform().Rotation(), look, elapsed / duration));
    co_await NextFrame();
  }
  // At four times the speed a short turn may get no step at all.
  GetTransform().SetRotation(look);
}

}  // namespace corvane::battle
