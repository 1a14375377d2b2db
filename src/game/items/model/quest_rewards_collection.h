#pragma once

#include <vector>

#include "core/shared.h"
#include "game/items/model/reward.h"

namespace corvane::items {

/// The rewards shown for a quest.
struct QuestRewardsCollection {
  static QuestRewardsCollection Empty() { return {}; }

  std::vector<Shared<Reward>> Featured;
  std::vector<Shared<Reward>> All;
  /// For the first win.
  std::vector<Shared<Reward>> First;
  std::vector<Shared<Reward>> FirstFeatured;
};

}  // namespace corvane::items
