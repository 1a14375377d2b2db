/*
 * Carries a pooled effect from its appearance to its return. Appear places and wakes it, plays its
 * sound and calls the subclass; then a timer, a despawn signal or the unloading of the battle
 * leads to ReturnToPool. The timer's handle is the state that Repool and StayOut share, so one
 * wish to go back replaces another.
 */
#include "game/battle/playback/attacks/pooled_effect.h"

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/battle/playback/attacks/attack_dice.h"
#include "game/battle/playback/battle_signals.h"

namespace corvane::battle {
namespace {

constexpr float LowestPitch = 0.7f;
constexpr float HighestPitch = 1.1f;

}  // namespace

CORVANE_COMPONENT(PooledEffect);
CORVANE_COMPONENT(Timeline_Particle);

void PooledEffect::Pool::OnCreated(PooledEffect& effect) {
  ComponentPool::OnCreated(effect);
  effect._pool = this;
}

void PooledEffect::Describe(Fields<PooledEffect>& f) {
  f("sound", &PooledEffect::_sound);
}

void PooledEffect::Construct(Ref<SignalBus> signalBus) {
  signalBus->Subscribe(this, &PooledEffect::Despawn);
  signalBus->Subscribe<BattleUnloadingSignal>({this, &PooledEffect::ReturnToPool});
}

void PooledEffect::Appear(engine::Parent parent, glm::vec3 position, glm::quat rotation) {
  Node().SetParent(parent);
  GetTransform().SetPosition(position);
  GetTransform().SetRotation(rotation);
  // Woken only once it is in place, so that it does not show where it was last used.
  SetActive(true);
  PlaySound(_sound);
  OnAppeared();
}

void PooledEffect::PlaySound(const engine::AudioClipPtr& clip) const {
  if (!clip) return;
  _audio->PlayEffect(clip, false, VariesPitch() ? AttackDice().Range(LowestPitch, HighestPitch) : 1.0f);
}

void PooledEffect::Repool(float rePoolAfter) {
  // Without this stop an earlier timer could cut the new one short: after Repool(0.9) and at once
  // Repool(2), the effect stays two seconds.
  _despawn.Stop();
  _despawn = StartRoutine(DespawnInSeconds(rePoolAfter));
}

Routine PooledEffect::DespawnInSeconds(float seconds) {
  co_await Delay(seconds);
  ReturnToPool();
}

void PooledEffect::Despawn(const ParticleDespawnSignal&) {
  if (!OutlivesDespawn()) ReturnToPool();
}

void PooledEffect::ReturnToPool() {
  OnReturning();
  if (_pool) {
    _pool->Despawn(this);
  } else {
    // An effect that no pool created has nowhere to wait, so its node is destroyed instead.
    Node().Destroy();
  }
}

void Timeline_Particle::Describe(Fields<Timeline_Particle>& f) {
  f.Base<PooledEffect>();
  f("lasts", &Timeline_Particle::_lasts);
  f("isStateEffect", &Timeline_Particle::_isStateEffect);
}

void Timeline_Particle::SetEffectAudioClip(const engine::AudioClipPtr& clip) const {
  if (!HasSound()) PlaySound(clip);
}

}  // namespace corvane::battle
