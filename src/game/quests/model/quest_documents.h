#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/reward.h"
#include "game/quests/model/difficulty.h"
#include "game/quests/model/requirement.h"
#include "game/quests/model/restriction.h"

namespace corvane::quests {

/// A document of "Quests": a quest as designed.
struct QuestDataSynced : data::ISyncType {
  int Id = 0;
  std::optional<bool> IsLive;
  std::optional<int> LocaId;
  std::optional<bool> IsSecret;
  std::vector<Shared<RestrictionData>> Restrictions;
  std::vector<Shared<RequirementData>> Requirements;
  std::vector<Shared<items::Reward>> Rewards;

  static void Describe(Fields<QuestDataSynced>& f);

 private:
  void DropUnknownRequirements();
};

/// A document of "QuestLines".
struct QuestLinesSynced : data::ISyncType {
  int Id = 0;
  quests::Difficulty Difficulty = Difficulty::Easy;
  std::optional<bool> IsLive;
  std::optional<int> LocaId;
  std::vector<int> Quests;

  static void Describe(Fields<QuestLinesSynced>& f);
};

/// What a number of stars earns.
struct RewardList {
  std::int64_t StarsCount = 0;
  std::vector<Shared<items::Reward>> Rewards;

  static void Describe(Fields<RewardList>& f);
};

/// A document of "QuestLineDifficultyRewards".
struct QuestLineDifficultyRewards : data::ISyncType {
  quests::Difficulty Difficulty = Difficulty::Easy;
  std::vector<quests::RewardList> RewardList;  ///< By rising number of stars.

  static void Describe(Fields<QuestLineDifficultyRewards>& f);
};

}  // namespace corvane::quests
