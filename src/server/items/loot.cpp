#include "server/items/loot.h"

#include <algorithm>

#include "core/fields.h"
#include "core/random.h"
#include "game/data/model/dismantle_drop_list.h"
#include "server/frame/content.h"
#include "server/frame/documents.h"

namespace corvane::server {
namespace {

using items::LootTables;
using items::Reward;

constexpr std::string_view Collection = "LootTables";

/// Null when nothing has any weight.
template <class List>
auto PickByWeight(const List& list, auto weightOf, Random& random) -> decltype(&*list.begin()) {
  double total = 0;
  for (const auto& each : list) total += weightOf(each);
  double roll = random.NextDouble() * total;
  for (const auto& each : list) {
    roll -= weightOf(each);
    if (roll < 0) return &each;
  }
  return nullptr;
}

Shared<Reward> RewardFrom(const Shared<Reward>& entry) {
  return FromJson<Shared<Reward>>(ToJson(entry, WholeRecords));
}

Shared<Reward> RewardFrom(const items::ItemData& entry) {
  return MakeShared<items::ItemReward>(entry.IdOrNone(), entry.Count.value_or(1), entry.Level.value_or(1));
}

Shared<Reward> Draw(const auto& table, Random& random) {
  const auto* rarity = PickByWeight(table.RarityValues, [](const auto& it) { return it.second.PercentChance; }, random);
  if (rarity == nullptr || !table.Items.contains(rarity->first)) return nullptr;
  const auto& entries = table.Items.at(rarity->first);
  if (entries.empty()) return nullptr;
  auto reward = RewardFrom(random.Pick(entries));
  reward->RarityRoll = rarity->second.RarityLocaId;
  return reward;
}

}  // namespace

Shared<LootTables> FindLootTable(const Content& content, int tableId) {
  const auto* table =
      content.FindIf<Shared<LootTables>>(Collection, [=](const auto& it) { return it->TableId == tableId; });
  return table != nullptr ? *table : nullptr;
}

Shared<items::LootTableDropTable> FindDropTableOfChallenge(const Content& content, int challengeId) {
  for (const auto& each : content.All<Shared<LootTables>>(Collection)) {
    auto table = each.As<items::LootTableDropTable>();
    const auto use = table ? table->Use.As<LootTables::UseChallenge>() : nullptr;
    if (use && use->Id == challengeId) return table;
  }
  return nullptr;
}

Loot RollDrops(const items::LootTableDropTable& table, Random& random) {
  Loot loot = table.GuarenteedReward;
  for (int drop = 0; drop < table.NumberOfDrops; ++drop) {
    if (auto reward = Draw(table, random)) loot.push_back(std::move(reward));
  }
  return loot;
}

Shared<Reward> RollItem(const items::LootTableStandard& table, Random& random) {
  return Draw(table, random);
}

Loot RollDismantling(const data::DismantleDropList& list, Random& random) {
  const auto* bucket = PickByWeight(list.Buckets, [](const data::Bucket& it) { return it.Probability; }, random);
  if (bucket == nullptr) return {};
  const auto found = std::ranges::find(list.RewardsLists, bucket->BucketId, &data::RewardsList::RewardListIndex);
  return found != list.RewardsLists.end() ? found->Rewards : Loot();
}

}  // namespace corvane::server
