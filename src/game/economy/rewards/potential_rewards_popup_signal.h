#pragma once

#include <vector>

#include "core/shared.h"
#include "game/items/model/reward.h"

namespace corvane::economy {

/// The request for the list of what a quest can give. Known as `PotentialRewardsListPopup::Signal`.
struct PotentialRewardsPopupSignal {
  std::vector<Shared<items::Reward>> Rewards;
};

}  // namespace corvane::economy
