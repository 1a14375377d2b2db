#pragma once

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::battle {

class HealthBar;

/// One squad's totals at the top of the battle screen.
class SquadTotalsPanel final : public engine::Component {
 public:
  static void Describe(Fields<SquadTotalsPanel>& f);

  void Reset();
  /// A new maximum redraws the bar at once; otherwise it moves.
  void ShowHealth(float health, float maxHealth);
  void ShowSpeed(float speed) const;

 private:
  Ref<HealthBar> _bar;
  Ref<engine::Label> _amount;
  Ref<engine::Label> _speed;
};

}  // namespace corvane::battle
