#pragma once

#include <unordered_map>

#include "core/core_fwd.h"
#include "core/owned.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/effects/battle_kelmar_charge_effect.h"

namespace corvane::battle {

/// Keeps each guard's aura at the level of its charge. One on a battlefield; idle auras wait under it.
class BattleKelmarChargeEffectController final : public engine::Component {
 public:
  static void Describe(Fields<BattleKelmarChargeEffectController>& f);
  void Construct(Ref<SignalBus> signalBus);

 private:
  void Awake() override;
  void OnDestroy() override;

  void OnKelmarChanged(const GuardKelmarChangedSignal& signal);
  void OnGuardDestroyed(const GuardDestroyedSignal& signal);
  void ShowLevel(const Ref<GuardObject>& guard, int level);
  void DisposeAllKelmarChargeEffects();

  engine::Template _aura;
  int _initialPoolSize = 20;
  Owned<BattleKelmarChargeEffect::Pool> _pool;
  std::unordered_map<Ref<GuardObject>, Ref<BattleKelmarChargeEffect>> _auras;
};

}  // namespace corvane::battle
