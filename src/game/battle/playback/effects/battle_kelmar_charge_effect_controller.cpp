/*
 * Follows the charge and destroyed signals and brings each guard's aura to the right level through
 * ShowLevel. The map holds the aura that a guard wears now, or an empty entry; auras come from the
 * pool and return to it when the level changes or the battle is unloaded.
 */
#include "game/battle/playback/effects/battle_kelmar_charge_effect_controller.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {

CORVANE_COMPONENT(BattleKelmarChargeEffectController);

void BattleKelmarChargeEffectController::Describe(Fields<BattleKelmarChargeEffectController>& f) {
  f("aura", &BattleKelmarChargeEffectController::_aura).Required();
  f("initialPoolSize", &BattleKelmarChargeEffectController::_initialPoolSize);
}

void BattleKelmarChargeEffectController::Construct(Ref<SignalBus> signalBus) {
  signalBus->Subscribe(this, &BattleKelmarChargeEffectController::OnKelmarChanged);
  signalBus->Subscribe(this, &BattleKelmarChargeEffectController::OnGuardDestroyed);
  signalBus->Subscribe<BattleUnloadingSignal>(
      {this, &BattleKelmarChargeEffectController::DisposeAllKelmarChargeEffects});
}

void BattleKelmarChargeEffectController::Awake() {
  _pool = MakeOwned<BattleKelmarChargeEffect::Pool>();
  // The owner is never null.
  // NOLINTBEGIN(clang-analyzer-core.NonNullParamChecker)
  _pool->SetMaker(
      {this, [this] { return engine::Instantiate<BattleKelmarChargeEffect>(_aura, this, {.Active = false}); }});
  // NOLINTEND(clang-analyzer-core.NonNullParamChecker)
  _pool->Reserve(_initialPoolSize);
}

// An aura must not stay on a guard that outlives this battlefield.
void BattleKelmarChargeEffectController::OnDestroy() {
  // Initialize has moved these auras under their guards' models, so they are no longer below this
  // node and have to be destroyed one by one.
  for (const auto& [guard, aura] : _auras) {
    if (aura) aura->Node().Destroy();
  }
}

void BattleKelmarChargeEffectController::OnKelmarChanged(const GuardKelmarChangedSignal& signal) {
  // Without health the level is 0 whatever the charge, so a late charge change does not light the
  // aura of a fallen guard again.
  const bool isStanding = signal.GuardObject->Health > 0;
  ShowLevel(signal.GuardObject, isStanding ? BattleKelmarChargeEffect::LevelOf(signal.KelmarChargeValue) : 0);
}

void BattleKelmarChargeEffectController::OnGuardDestroyed(const GuardDestroyedSignal& signal) {
  ShowLevel(signal.GuardObject, 0);
}

void BattleKelmarChargeEffectController::ShowLevel(const Ref<GuardObject>& guard, int level) {
  Ref<BattleKelmarChargeEffect>& aura = _auras[guard];
  // A change within one level, such as 120 to 180, leaves the running aura alone instead of
  // starting it afresh.
  if (aura && aura->Level() == level) return;
  // The entry is emptied before the return below, so a guard at level 0 does not hold on to an
  // aura that is back in the pool.
  _pool->Despawn(std::exchange(aura, {}));
  if (level == 0 || !guard->Model) return;
  aura = _pool->Spawn();
  aura->Initialize(guard->Model, level);
}

void BattleKelmarChargeEffectController::DisposeAllKelmarChargeEffects() {
  for (const auto& [guard, aura] : std::exchange(_auras, {})) _pool->Despawn(aura);
}

}  // namespace corvane::battle
