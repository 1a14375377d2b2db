#pragma once

#include "core/core_fwd.h"
#include "core/dependency.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/economy/economy_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::battle {

struct OutcomeData;

/// The outcome popup's view of what an arena battle did to the player's rank. It hides itself for any other battle.
class OutcomeRankPanel final : public engine::Component {
 public:
  static void Describe(Fields<OutcomeRankPanel>& f);

  /// Also announces a rank that was just won.
  void Show(const OutcomeData& outcome);

 private:
  Routine RankUp(int rankBefore, int rankAfter);

  Ref<SignalBus> _bus;
  Optional<economy::ISalaryService> _salary;
  Ref<engine::SceneObject> _rankUpPanel;
  Ref<engine::SceneObject> _rankUpRanks;
  Ref<ui::RewardArenaRank> _previousPreviousRank;
  Ref<ui::RewardArenaRank> _previousRank;
  Ref<ui::RewardArenaRank> _newRank;
  Ref<ui::RewardArenaRank> _nextRank;
  Ref<ui::RewardArenaRank> _maintainedRank;
  Ref<engine::Label> _place;

 public:
  using Services = engine::Injected<&OutcomeRankPanel::_bus, &OutcomeRankPanel::_salary>;
};

}  // namespace corvane::battle
