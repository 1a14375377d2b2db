#include <gtest/gtest.h>

#include "game/quests/screens/quest_tile.h"

namespace corvane::quests {
namespace {

// A line's quests open centred on the quest fought last, else on the last one that is open, else on the first.
TEST(QuestContainerTest, TheRowIsCentredOnTheQuestThePlayerIsAt) {
  const QuestTileData open{};
  const QuestTileData locked{.Locked = true};
  const QuestTileData fought{.WasPreviousBattle = true};
  const QuestTileData foughtAndLocked{.Locked = true, .WasPreviousBattle = true};
  const struct {
    const char* Name;
    std::vector<QuestTileData> Quests;
    std::size_t Focus;
  } cases[] = {
      {"the last open", {open, open, open, locked, locked}, 2},
      {"the one fought", {open, fought, open, locked}, 1},
      {"the one fought, though locked now", {open, open, foughtAndLocked}, 2},
      {"the first when all are locked", {locked, locked}, 0},
      {"a single quest", {locked}, 0},
  };
  for (const auto& each : cases) EXPECT_EQ(QuestContainer::FocusOf(each.Quests), each.Focus) << each.Name;
}

}  // namespace
}  // namespace corvane::quests
