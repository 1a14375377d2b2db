#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/challenges/model/calendar_rewards.h"
#include "game/data/model/dismantle_details.h"
#include "game/data/model/dismantle_drop_list.h"
#include "game/economy/model/backend_product.h"
#include "game/economy/model/source.h"
#include "game/items/model/loot_tables.h"
#include "game/quests/model/quest_documents.h"
#include "game/quests/model/quest_tiles.h"

namespace corvane::items {

struct CalendarChallengeLocation {
  int CalendarId = 0;
  int ChallengeId = 0;
  int Stage = 0;
};

/// Where a shard or a material can be obtained.
struct ItemLocation {
  int ItemId = 0;
  /// The loot tables of sources.
  std::vector<int> SourceTables;
  std::vector<quests::QuestLineLocation> QuestLines;
  std::vector<CalendarChallengeLocation> CalendarChallengeLocations;
  /// The salary pays no shard or material.
  bool Salary = false;
  /// The reward indices of the login calendar's days of this month.
  std::vector<int> Calendar;
  /// Category and star rating.
  std::vector<std::pair<ItemCategory, int>> ItemsDismantled;
  std::vector<int> ShopProducts;

  /// For the log, a line for each field that holds something.
  std::string ToString() const;
};

/// All that the index is built from. It shares only records that nothing changes in place, so a worker may read it.
struct ItemLocationSources {
  struct OpenStage {
    CalendarChallengeLocation Location;
    std::vector<Shared<Reward>> Rewards;
  };

  std::vector<int> ItemIds;
  std::vector<Shared<items::LootTables>> LootTables;
  std::vector<Shared<economy::SourceDetails>> Sources;
  std::vector<Shared<quests::QuestDataSynced>> Quests;
  std::vector<Shared<quests::QuestLinesSynced>> QuestLines;
  std::vector<Shared<data::DismantleDropList>> DropLists;
  std::vector<Shared<data::DismantleDetails>> DismantleRules;
  std::vector<economy::BackendProduct> Products;
  std::vector<OpenStage> Stages;
  /// The days of the login calendar's month.
  std::vector<Shared<challenges::CalendarRewards::DateRewards>> CalendarDays;
};

/// By item id.
std::map<int, ItemLocation> IndexItemLocations(const ItemLocationSources& sources);

bool HoldsItem(const std::vector<Shared<Reward>>& rewards, int itemId);

}  // namespace corvane::items
