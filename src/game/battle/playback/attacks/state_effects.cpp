/*
 * Gives guards the visible effects of their lasting states and takes them away again. Apply looks
 * the state up in a fixed table, and either renews the guard's effect of that kind or creates one
 * and enters it in the guard's list. Dispose takes it off that list at once, stops its looping
 * particles and lets it linger before it is destroyed. The list is the shared state: an effect
 * that is no longer on it counts as gone, though its particles may still be fading.
 */
#include "game/battle/playback/attacks/state_effects.h"

#include <algorithm>
#include <array>

#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "game/battle/playback/attacks/damage_magnet_effect.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {
namespace {

constexpr float BoostedScale = 1.3f;

struct Look {
  std::string_view StateName;
  StateEffectKind Kind;
  const char* Template;
};

constexpr std::array Looks = {
    Look{"burn_attackerStat", StateEffectKind::Burning, "attacks/states/burning"},
    Look{"dodge_buff", StateEffectKind::Dodge, "attacks/states/dodge"},
    Look{"damage_buff", StateEffectKind::DamageBoost, "attacks/states/boost"},
    Look{DamageMagnet_Effect::StateName, StateEffectKind::DamageMagnet, "attacks/states/magnet"},
};

}  // namespace

CORVANE_COMPONENT(StateEffect);
CORVANE_COMPONENT(Burning_Effect);
CORVANE_COMPONENT(Dodge_Effect);
CORVANE_COMPONENT(DamageBoost_Effect);

void StateEffect::Describe(Fields<StateEffect>& f) {
  f("tickParticles", &StateEffect::_tickParticles);
}

Ref<StateEffect> StateEffect::Apply(GuardObject& guard, std::string_view stateName) {
  const auto look = std::ranges::find(Looks, stateName, &Look::StateName);
  // A state without a row here, such as "attack_immune", is no error: the caller gets an empty
  // reference.
  if (look == Looks.end()) return {};

  auto effect = guard.GetBattleStateEffect(look->Kind).As<StateEffect>();
  if (!effect) {
    effect = engine::Instantiate<StateEffect>(look->Template, guard);
    // Guard is set and the list entered before OnApplied, which may use the guard, and so that
    // LeaveGuard can find the effect later.
    effect->Guard = guard;
    guard.StateEffects.emplace_back(effect);
  }
  // Runs on a renewal too, which is how a burn due to end is kept alive.
  effect->OnApplied();
  return effect;
}

void StateEffect::TickEffect() {
  if (_tickParticles) _tickParticles->Restart();
}

bool StateEffect::LeaveGuard() {
  const Ref<IBattleStateEffect> self = this;
  // The erased count tells whether it was still listed.
  return Guard && std::erase(Guard->StateEffects, self) > 0;
}

void StateEffect::Dispose() {
  // A second call ends here, so the fade is started only once.
  if (!LeaveGuard()) return;
  OnDisposed();
  StartRoutine(FadeAway());
}

void StateEffect::OnDisposed() {
  for (const auto& particles : GetComponentsInChildren<engine::ParticleSystem>()) {
    // Each system is judged by its own loop flag, so a single burst beneath a looping one plays to
    // its end.
    if (particles->Loop) particles->Stop(engine::WithChildren::No);
  }
}

Routine StateEffect::FadeAway() {
  // Real time: the battle's speed, or its pause, does not hold it back.
  co_await DelayUnscaled(LingerSeconds());
  OnFaded();
  Node().Destroy();
}

void Burning_Effect::Describe(Fields<Burning_Effect>& f) {
  f.Base<StateEffect>();
}

void Burning_Effect::TickEffect() {
  StateEffect::TickEffect();
  // The tick is shown first, and then the burn that was told to end does so.
  if (_disposeOnNextTick) Dispose();
}

void Burning_Effect::OnDisposed() {
  StateEffect::OnDisposed();
  // The base's tick is named outright: it restarts the burst without going through the check that
  // calls Dispose.
  StateEffect::TickEffect();
}

void Dodge_Effect::Describe(Fields<Dodge_Effect>& f) {
  f.Base<StateEffect>();
}

void DamageBoost_Effect::Describe(Fields<DamageBoost_Effect>& f) {
  f.Base<StateEffect>();
}

void DamageBoost_Effect::OnApplied() {
  Guard->SetModelScale(BoostedScale);
  if (Guard->Animator) Guard->Animator->SetTrigger(GuardAnimationTriggers::IdleEquipKey);
}

void DamageBoost_Effect::OnFaded() {
  // Unless a new boost has come in the meantime.
  if (Guard && !Guard->GetBattleStateEffect(StateEffectKind::DamageBoost)) Guard->SetModelScale(1);
}

}  // namespace corvane::battle
