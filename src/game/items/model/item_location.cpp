/*
 * Builds, for each requested item id, a record of the places that give the item.
 * `IndexItemLocations` calls `Locate` per id, which runs one search for each kind of source and
 * fills in stages and products itself. The searches join documents by id, for example from loot
 * table to challenge to quest to quest line. They only read the sources, and `HoldsItem` is their
 * common test for a reward list.
 */
#include "game/items/model/item_location.h"

#include <algorithm>
#include <set>

#include "core/enum_names.h"
#include "game/items/model/drop_counter.h"

namespace corvane::items {
namespace {

using std::ranges::any_of;

std::set<int> ChallengesThatDrop(int itemId, const ItemLocationSources& sources) {
  std::set<int> challenges;
  for (const Shared<LootTables>& document : sources.LootTables) {
    const auto table = document.As<LootTableDropTable>();
    // Other kinds of loot table, and those counted under another group, say nothing about
    // challenges here.
    if (!table || table->GroupCounterName != EnumName(EResetDropCounterTable::battle)) continue;
    const auto use = table->Use.As<LootTables::UseChallenge>();
    const auto holds = [&](const auto& rarity) { return HoldsItem(rarity.second, itemId); };
    // A guaranteed reward counts as much as a rolled one. The set keeps a challenge once even when
    // several tables drop the item.
    if (use && (HoldsItem(table->GuarenteedReward, itemId) || any_of(table->Items, holds))) challenges.insert(use->Id);
  }
  return challenges;
}

std::vector<quests::QuestLineLocation> QuestsThatDrop(int itemId, const ItemLocationSources& sources) {
  const std::set<int> challenges = ChallengesThatDrop(itemId, sources);
  const auto drops = [&](const Shared<quests::RequirementData>& requirement) {
    const auto challenge = requirement.As<quests::ChallengeRequirementData>();
    // A requirement without a challenge id is looked up as -1.
    return challenge && challenges.contains(challenge->ChallengeId.value_or(-1));
  };
  std::set<int> questIds;
  for (const auto& quest : sources.Quests) {
    // One matching requirement is enough, whatever the quest's others are.
    if (quest->IsLive == true && any_of(quest->Requirements, drops)) questIds.insert(quest->Id);
  }

  std::vector<quests::QuestLineLocation> found;
  for (const auto& line : sources.QuestLines) {
    for (const int quest : line->Quests) {
      // The quest and its line must both be live. A quest that stands in two live lines is
      // reported twice, once with each line's difficulty and id.
      if (line->IsLive == true && questIds.contains(quest)) found.push_back({line->Difficulty, line->Id, quest});
    }
  }
  return found;
}

std::vector<int> SourceTablesThatHold(int itemId, const ItemLocationSources& sources) {
  std::vector<int> found;
  for (const Shared<LootTables>& document : sources.LootTables) {
    const auto table = document.As<LootTableStandard>();
    const auto holds = [&](const auto& rarity) { return std::ranges::count(rarity.second, itemId, &ItemData::Id) > 0; };
    const auto distributes = [&](const Shared<economy::SourceDetails>& source) {
      // Compares table ids: a source refers to its tables by id in its distribution.
      return any_of(source->TableDistribution, [&](const auto& share) { return share.second.Id == table->TableId; });
    };
    // `table` must be tested first, because `distributes` dereferences it. A table that holds the
    // item but that no source distributes is left out.
    if (table && any_of(table->Items, holds) && any_of(sources.Sources, distributes)) found.push_back(table->TableId);
  }
  return found;
}

std::vector<std::pair<ItemCategory, int>> DismantlingThatYields(int itemId, const ItemLocationSources& sources) {
  // Dismantling rules name a drop list by id only, so the lists that yield the item are gathered
  // first and the rules matched against them.
  std::set<std::int64_t> dropIds;
  for (const auto& list : sources.DropLists) {
    const auto holds = [&](const data::RewardsList& rolled) { return HoldsItem(rolled.Rewards, itemId); };
    if (HoldsItem(list->GuaranteedRewards, itemId) || any_of(list->RewardsLists, holds)) dropIds.insert(list->DropId);
  }
  std::vector<std::pair<ItemCategory, int>> found;
  for (const auto& rule : sources.DismantleRules) {
    // Each matching rule adds its pair, so two rules of the same category and stars give it twice.
    if (dropIds.contains(rule->DropID)) found.emplace_back(rule->Category(), rule->StarRating);
  }
  return found;
}

std::vector<int> CalendarDaysThatGive(int itemId, const ItemLocationSources& sources) {
  std::vector<int> found;
  for (const auto& day : sources.CalendarDays) {
    // A day is added once, even when both reward rows hold the item.
    if (HoldsItem(day->BasicRewards, itemId) || HoldsItem(day->BattlePassRewards, itemId)) {
      found.push_back(day->RewardIndex);
    }
  }
  return found;
}

template <class T>
std::string Joined(const std::vector<T>& values, auto&& text) {
  std::string joined;
  // `text` has to return a `std::string`, or the `+` would be applied to two character pointers.
  // The values 3 and 7 become "3,7".
  for (const T& value : values) joined += (joined.empty() ? "" : ",") + text(value);
  return joined;
}

std::string Numbers(const std::vector<int>& values) {
  return Joined(values, [](int value) { return std::to_string(value); });
}

ItemLocation Locate(int itemId, const ItemLocationSources& sources) {
  // `Salary` is not set here and keeps its default of false.
  ItemLocation location{.ItemId = itemId,
                        .SourceTables = SourceTablesThatHold(itemId, sources),
                        .QuestLines = QuestsThatDrop(itemId, sources),
                        .Calendar = CalendarDaysThatGive(itemId, sources),
                        .ItemsDismantled = DismantlingThatYields(itemId, sources)};
  for (const auto& stage : sources.Stages) {
    if (HoldsItem(stage.Rewards, itemId)) location.CalendarChallengeLocations.push_back(stage.Location);
  }
  for (const economy::BackendProduct& product : sources.Products) {
    // A cancelled product is passed over; one without cancel requirements stays in.
    if (product.CancelRequirements && product.CancelRequirements->ProductCanceled) continue;
    // Counting the rewards, instead of adding one entry for each, lists a product once however
    // many of its rewards are this item.
    if (std::ranges::count(product.Rewards, itemId, &economy::Reward::ItemId) > 0)
      location.ShopProducts.push_back(product.ProductID);
  }
  return location;
}

}  // namespace

std::string ItemLocation::ToString() const {
  // The locations of quests and challenges are listed by their kind alone.
  const auto kind = [](std::string_view name) { return [name](const auto&) { return std::string(name); }; };
  std::string text = "itemId:" + std::to_string(ItemId) + "\n";
  if (!SourceTables.empty()) text += "sourceTables:[" + Numbers(SourceTables) + "]\n";
  if (!QuestLines.empty())
    text += "questLines:[" + Joined(QuestLines, kind("corvane::quests::QuestLineLocation")) + "]\n";
  // The item id and the salary are printed every time; the other fields only when they are not
  // empty.
  text += std::string("salary:") + (Salary ? "True" : "False") + "\n";
  if (!Calendar.empty()) text += "calendar:[" + Numbers(Calendar) + "]\n";
  if (!ItemsDismantled.empty()) {
    text += "itemsDismantled:\n";
    for (const auto& [category, stars] : ItemsDismantled)
      text += EnumName(category) + "," + std::to_string(stars) + "\n";
  }
  if (!CalendarChallengeLocations.empty()) {
    text += "CalendarChallengeLocations:[" +
            Joined(CalendarChallengeLocations, kind("corvane::items::CalendarChallengeLocation")) + "]\n";
  }
  if (!ShopProducts.empty()) text += "shopProducts:[" + Numbers(ShopProducts) + "]\n";
  return text;
}

std::map<int, ItemLocation> IndexItemLocations(const ItemLocationSources& sources) {
  std::map<int, ItemLocation> index;
  // Every id searches all the sources anew, so the work grows with ids times documents. A repeated
  // id is searched again, but its first entry stays.
  for (const int itemId : sources.ItemIds) index.emplace(itemId, Locate(itemId, sources));
  return index;
}

bool HoldsItem(const std::vector<Shared<Reward>>& rewards, int itemId) {
  return any_of(rewards, [&](const Shared<Reward>& reward) {
    // Rewards of other kinds give a null here and are skipped. The amount is not looked at.
    const auto item = reward.As<ItemReward>();
    return item && item->Id == itemId;
  });
}

}  // namespace corvane::items
