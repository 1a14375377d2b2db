/*
 * Holds the data of one drop table as plain records: buckets with a probability each, numbered
 * lists of rewards, and rewards that stand outside those lists. Each record names its stored
 * fields through its own `Describe`.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/crafting/model/dismantle_yield.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/reward.h"

namespace corvane::data {

struct Bucket {
  static void Describe(Fields<Bucket>& f);

  std::int64_t BucketId = 0;
  double Probability = 0;
  // Empty means that there is no alias, which a plain number could not tell from list index 0.
  std::optional<std::int64_t> AliasRewardsListIndex;
};

struct RewardsList {
  static void Describe(Fields<RewardsList>& f);

  std::int64_t RewardListIndex = 0;
  std::int64_t DropRarity = 0;
  std::vector<Shared<items::Reward>> Rewards;
};

/// A document of "DismantleDropList": one drop table of dismantling.
struct DismantleDropList : ISyncType {
  static void Describe(Fields<DismantleDropList>& f);

  std::int64_t DropId = 0;
  std::vector<Bucket> Buckets;
  std::vector<Shared<items::Reward>> GuaranteedRewards;
  std::vector<RewardsList> RewardsLists;
  /// The expected yield of one item.
  crafting::ExpectedValues ExpectedValues;
};

}  // namespace corvane::data
