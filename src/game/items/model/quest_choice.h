#pragma once

#include <map>
#include <vector>

#include "game/items/model/find_route.h"
#include "game/quests/model/quest_line.h"
#include "game/quests/model/quest_tiles.h"

namespace corvane::items {

/// A quest that drops an item, as the player's quest lines have it.
struct QuestChoice {
  quests::QuestLineLocation Location;
  /// Empty while the player has no such line.
  Shared<quests::QuestLineData> Line;
  /// Empty while the line has no such quest.
  Shared<quests::QuestData> Quest;
  /// Within the line, from 1.
  int Position = 0;
};

using QuestLinesByDifficulty = std::map<quests::Difficulty, std::vector<Shared<quests::QuestLineData>>>;

/// The quests to offer. Of a few, each up to the first whose line is locked; of many, only the one with the most stars,
/// or none when not one of them has a difficulty that the game knows.
std::vector<QuestChoice> ChooseQuests(const std::vector<quests::QuestLineLocation>& locations,
                                      const QuestLinesByDifficulty& lines);

/// The row kind of a quest of that difficulty; `None` for one that the game does not know.
FindPanelObjectType ContractTypeOf(quests::Difficulty difficulty);

}  // namespace corvane::items
