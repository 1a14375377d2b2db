#pragma once

#include <vector>

#include "engine/scene/bindings.h"
#include "engine/scene/component.h"

namespace corvane::battle {

class StatusEffect;

/// The aura of a guard that holds enough charge for a special attack.
class BattleKelmarChargeEffect final : public engine::Component {
 public:
  using Pool = engine::ComponentPool<BattleKelmarChargeEffect>;

  static void Describe(Fields<BattleKelmarChargeEffect>& f);

  /// 0 below 100, and one more for each 100 up to 3.
  static int LevelOf(float charge);

  /// Surrounds `bearer` and moves with it. The level is 1, 2 or 3.
  void Initialize(engine::Parent bearer, int level);
  int Level() const { return _level; }

 private:
  std::vector<Ref<StatusEffect>> _levels;
  int _level = 0;
};

}  // namespace corvane::battle
