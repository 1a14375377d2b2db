/*
 * Shows the rewards of its signal by cloning one tile for each, next to the original, up to a
 * limit.
 */
#include "game/economy/rewards/potential_rewards_list_popup.h"

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "game/economy/rewards/featured_reward_entry.h"

namespace corvane::economy {

CORVANE_COMPONENT(PotentialRewardsListPopup);

void PotentialRewardsListPopup::Describe(Fields<PotentialRewardsListPopup>& f) {
  f.Base<BasePopup>();
  f("tile", &PotentialRewardsListPopup::_tile).Required();
  f("maxTiles", &PotentialRewardsListPopup::_maxTiles);
}

void PotentialRewardsListPopup::Show(Signal signal) {
  // With the default limit, 25 rewards become the first 18. The signal came by value, so the cut
  // touches only this copy.
  if (std::ssize(signal.Rewards) > _maxTiles) signal.Rewards.resize(_maxTiles);
  for (const auto& reward : signal.Rewards) {
    engine::Clone(*_tile, _tile->Node().GetParent(), {.Active = true})->Populate(reward);
  }
}

}  // namespace corvane::economy
