/*
 * Turns the held quest lines into tiles for display and answers questions about quests, their
 * rewards and restrictions. QuestLinesData walks the lines in order, since whether one can be
 * unlocked depends on the line before it, and QuestTilesOf does the same for the quests within a
 * line. The star sums gathered on the way are written back to the service and the current stage,
 * where the star rewards read them. The remaining methods only look things up.
 */
#include <fmt/format.h>

#include "engine/text/localization.h"
#include "game/backend/account/i_character_controller.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/quests/model/quest_rules.h"
#include "game/quests/service/quest_service.h"

namespace corvane::quests {

std::vector<QuestLineTileData> QuestService::QuestLinesData(std::optional<QuestLineLocation> focus) {
  // Leaves the star counts as they were when the difficulty is not loaded.
  if (!IsLoaded()) return {};
  std::vector<QuestLineTileData> tiles;
  _stars = _maxStars = 0;
  // Starts as true because the first line has none before it to wait for.
  bool previousIsDone = true;
  for (const auto& line : QuestLines()) {
    const QuestLineState state = line->State();
    QuestLineTileData& tile = tiles.emplace_back();
    tile.Id = line->Id;
    tile.LocalizationId = line->LocalizationId();
    tile.LocaName = engine::Localize(fmt::format("Quests/QuestLine/{}/Title", tile.LocalizationId));
    tile.Quests = QuestTilesOf(*line, focus && focus->Line == line->Id ? std::optional(focus->Quest) : std::nullopt);
    // Stays true for a line already unlocked, so callers test Unlocked first, as OpenChallenge
    // does.
    tile.ReadyToUnlock = previousIsDone || state == QuestLineState::Open;
    tile.Unlocked = previousIsDone && (state == QuestLineState::Active || state == QuestLineState::Ended);
    // A line whose quests are not held yet still shows its length, taken from its list of ids.
    tile.StageTotal = static_cast<int>(tile.Quests.empty() ? line->QuestIds.size() : tile.Quests.size());
    tile.StarsTotal = StarsPerQuest * tile.StageTotal;
    for (const QuestTileData& quest : tile.Quests) {
      // Counts the completed quests, since FirstTime is the opposite of complete.
      tile.Stage += quest.FirstTime ? 0 : 1;
      tile.Stars += quest.Stars;
    }
    _stars += tile.Stars;
    _maxStars += tile.StarsTotal;
    // Read by the next line in the loop. A line with all its quests complete opens the following
    // one even before its state says Ended.
    previousIsDone = state == QuestLineState::Ended || tile.Stage == tile.StageTotal;
  }
  // HasAvailableQuestLineReward compares these stars with the next step, so a reward comes within
  // reach only after the tiles have been rebuilt.
  if (auto* stage = CurrentStage()) stage->CurrentStars = _stars;
  UpdateStageCompletion();
  return tiles;
}

std::vector<QuestTileData> QuestService::QuestTilesOf(const QuestLineData& line,
                                                      std::optional<int> focusedQuest) const {
  const std::string counter = items::TableName(items::EResetDropCounterTable::battle);
  // One remaining use or one remaining reset of the battle counter is enough.
  const bool mayAutoWin = _loot.GetDropTableResetsLeft(counter) > 0 || _loot.GetDropTableUsesLeft(counter) > 0;
  // Without a given focus, the quest last fought is marked if it belongs to this line.
  if (!focusedQuest && _previous && _previous->QuestLineId == line.Id) focusedQuest = _previous->QuestId;

  std::vector<QuestTileData> tiles;
  for (const auto& [key, quest] : line.QuestCollection) {
    const bool locked = !quest->IsOpen && !quest->IsComplete;
    const items::QuestRewardsCollection rewards = _loot.GetQuestLootTableItems(*quest);
    // The tile is added to the list only at the end, so tiles.back() is still the quest before.
    // With one complete quest and two locked ones after it, the second is ready to unlock and the
    // third is not, because the second is still FirstTime. The rewards follow the same flag: an
    // incomplete quest shows those of a first win.
    QuestTileData tile{.Id = quest->Id,
                       .Stage = static_cast<int>(tiles.size()) + 1,
                       .Stars = quest->StarsAwarded,
                       .EnemyPower = quest->EnemyPower(),
                       .Line = line.Id,
                       .LocalizationId = quest->LocalizationId(),
                       .AutoWinAvailable = quest->StarsAwarded == StarsPerQuest && mayAutoWin,
                       .FirstTime = !quest->IsComplete,
                       .Locked = locked,
                       .ReadyToUnlock = locked && (tiles.empty() || !tiles.back().FirstTime),
                       .WasPreviousBattle = focusedQuest == quest->Id,
                       .FeaturedRewards = quest->IsComplete ? rewards.Featured : rewards.FirstFeatured,
                       .Rewards = quest->IsComplete ? rewards.All : rewards.First,
                       .Requirements = RequirementRowsOf(*quest),
                       .Restrictions = quest->Restrictions};
    // Only the restrictions the player fails to meet stay on the tile; the quest's own list is a
    // separate vector and keeps them all.
    std::erase_if(tile.Restrictions, [this](const auto& restriction) { return Meets(restriction); });
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

bool QuestService::Meets(const Shared<RestrictionData>& restriction) const {
  return IsMet(restriction, _inventory.Inventory().Items, _character.Level());
}

bool QuestService::CheckQuestRestrictions(const std::vector<Shared<RestrictionData>>& restrictions) const {
  // An empty list of restrictions counts as met.
  return std::ranges::all_of(restrictions, [this](const auto& restriction) { return Meets(restriction); });
}

std::vector<Shared<QuestData>> QuestService::GetQuestsOfQuestLine(int questLineId) const {
  const auto line = LineOf(questLineId);
  // An unknown line gives an empty list, so callers need no null check.
  return line ? line->QuestCollection.Values() : std::vector<Shared<QuestData>>();
}

items::QuestRewardsCollection QuestService::GetQuestRewards(const QuestTileData& quest) const {
  const auto held = QuestOf(quest.Line, quest.Id);
  // Looks the quest up again by its ids in the current difficulty; a tile whose quest is not held
  // there gets the empty collection.
  return held ? _loot.GetQuestLootTableItems(*held) : items::QuestRewardsCollection::Empty();
}

int QuestService::TotalCollectibleQuests() const {
  int total = 0;
  // Covers the lines of the current difficulty only.
  for (const auto& line : QuestLines()) total += GetCollectibleQuestsFromQuestLine(line->Id);
  return total;
}

int QuestService::GetCollectibleQuestsFromQuestLine(int questLineId) const {
  // A line that is not held counts as 0.
  return static_cast<int>(std::ranges::count_if(GetQuestsOfQuestLine(questLineId),
                                                [](const auto& quest) { return IsCollectible(*quest); }));
}

}  // namespace corvane::quests
