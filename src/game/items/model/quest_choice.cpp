#include "game/items/model/quest_choice.h"

#include <algorithm>
#include <ranges>

namespace corvane::items {
namespace {

constexpr std::size_t MostQuestsListed = 5;
constexpr int AllStars = 3;

QuestChoice LookUp(const quests::QuestLineLocation& location, const QuestLinesByDifficulty& lines) {
  QuestChoice choice{location};
  const auto ofDifficulty = lines.find(location.Difficulty);
  if (ofDifficulty == lines.end()) return choice;
  const auto line =
      std::ranges::find_if(ofDifficulty->second, [&](const auto& each) { return each->Id == location.Line; });
  if (line == ofDifficulty->second.end()) return choice;

  choice.Line = *line;
  int position = 0;
  for (const auto& [key, quest] : choice.Line->QuestCollection) {
    ++position;
    if (quest->Id == location.Quest) return {location, *line, quest, position};
  }
  return choice;
}

bool IsBetter(const quests::QuestData& quest, const Shared<quests::QuestData>& best) {
  return !best || quest.StarsAwarded > best->StarsAwarded ||
         (quest.StarsAwarded == best->StarsAwarded && quest.Id < best->Id);
}

QuestChoice BestQuest(const std::vector<quests::QuestLineLocation>& locations, const QuestLinesByDifficulty& lines) {
  QuestChoice best{*std::ranges::min_element(locations, {}, &quests::QuestLineLocation::Difficulty)};
  for (const auto difficulty : {quests::Difficulty::Hard, quests::Difficulty::Medium, quests::Difficulty::Easy}) {
    for (const quests::QuestLineLocation& location : std::views::reverse(locations)) {
      if (location.Difficulty != difficulty) continue;
      const QuestChoice choice = LookUp(location, lines);
      if (!choice.Quest || !IsBetter(*choice.Quest, best.Quest)) continue;
      best = choice;
      if (best.Quest->StarsAwarded >= AllStars) return best;
    }
  }
  return best;
}

}  // namespace

std::vector<QuestChoice> ChooseQuests(const std::vector<quests::QuestLineLocation>& locations,
                                      const QuestLinesByDifficulty& lines) {
  if (locations.size() > MostQuestsListed) return {BestQuest(locations, lines)};
  std::vector<QuestChoice> choices;
  for (const quests::QuestLineLocation& location : locations) {
    choices.push_back(LookUp(location, lines));
    if (!choices.back().Line) break;
  }
  return choices;
}

}  // namespace corvane::items
