/*
 * Matches the places where a quest is found against the player's quest lines and chooses which to
 * offer. A short list is looked up in order and cut after the first line that the player lacks. A
 * long one goes through `BestQuest`, which drops unknown difficulties and compares the rest by
 * stars. Both use `LookUp`, whose result shows by its empty fields how far the search got.
 */
#include "game/items/model/quest_choice.h"

#include <algorithm>
#include <ranges>

#include "core/log.h"

namespace corvane::items {
namespace {

constexpr std::size_t MostQuestsListed = 5;
constexpr int AllStars = 3;
constexpr Logger FindLog("FindPanel: ");

bool IsKnown(quests::Difficulty difficulty) {
  return difficulty == quests::Difficulty::Easy || difficulty == quests::Difficulty::Medium ||
         difficulty == quests::Difficulty::Hard;
}

QuestChoice LookUp(const quests::QuestLineLocation& location, const QuestLinesByDifficulty& lines) {
  QuestChoice choice{location};
  const auto ofDifficulty = lines.find(location.Difficulty);
  if (ofDifficulty == lines.end()) return choice;
  const auto line =
      std::ranges::find_if(ofDifficulty->second, [&](const auto& each) { return each->Id == location.Line; });
  if (line == ofDifficulty->second.end()) return choice;

  choice.Line = *line;
  // The position follows the order of the collection: a match on its third quest gives 3.
  int position = 0;
  for (const auto& [key, quest] : choice.Line->QuestCollection) {
    ++position;
    if (quest->Id == location.Quest) return {location, *line, quest, position};
  }
  // The line is there but the quest is not, so `Quest` stays empty and `Position` stays 0.
  return choice;
}

// Any quest beats an empty best, and on equal stars the lower id wins.
bool IsBetter(const quests::QuestData& quest, const Shared<quests::QuestData>& best) {
  return !best || quest.StarsAwarded > best->StarsAwarded ||
         (quest.StarsAwarded == best->StarsAwarded && quest.Id < best->Id);
}

std::optional<QuestChoice> BestQuest(std::vector<quests::QuestLineLocation> locations,
                                     const QuestLinesByDifficulty& lines) {
  std::erase_if(locations, [](const quests::QuestLineLocation& location) {
    if (IsKnown(location.Difficulty)) return false;
    FindLog.Info("What is this difficulty even: {}", static_cast<int>(location.Difficulty));
    return true;
  });
  // The `min_element` below is dereferenced, so at least one location has to be left after the
  // filter.
  if (locations.empty()) {
    FindLog.Info("Unknown quest find object parameters");
    return std::nullopt;
  }
  // Without a quest to offer, the locked line of the easiest difficulty.
  QuestChoice best{*std::ranges::min_element(locations, {}, &quests::QuestLineLocation::Difficulty)};
  for (const auto difficulty : {quests::Difficulty::Hard, quests::Difficulty::Medium, quests::Difficulty::Easy}) {
    for (const quests::QuestLineLocation& location : std::views::reverse(locations)) {
      if (location.Difficulty != difficulty) continue;
      const QuestChoice choice = LookUp(location, lines);
      // Locations without a quest are passed over, so they never replace the fallback.
      if (!choice.Quest || !IsBetter(*choice.Quest, best.Quest)) continue;
      best = choice;
      // The search ends at the first quest with three stars. Among several of those the order of
      // the loops decides, not the id: harder ones first, then the later in the list.
      if (best.Quest->StarsAwarded >= AllStars) return best;
    }
  }
  return best;
}

}  // namespace

FindPanelObjectType ContractTypeOf(quests::Difficulty difficulty) {
  switch (difficulty) {
    case quests::Difficulty::Easy: return FindPanelObjectType::ContractEasy;
    case quests::Difficulty::Medium: return FindPanelObjectType::ContractMedium;
    case quests::Difficulty::Hard: return FindPanelObjectType::ContractHard;
  }
  FindLog.Info("Invalid difficulty {}!", static_cast<int>(difficulty));
  return FindPanelObjectType::None;
}

std::vector<QuestChoice> ChooseQuests(const std::vector<quests::QuestLineLocation>& locations,
                                      const QuestLinesByDifficulty& lines) {
  // Five locations give up to five rows, six give one at most.
  if (locations.size() > MostQuestsListed) {
    const std::optional<QuestChoice> best = BestQuest(locations, lines);
    return best ? std::vector{*best} : std::vector<QuestChoice>();
  }
  std::vector<QuestChoice> choices;
  for (const quests::QuestLineLocation& location : locations) {
    choices.push_back(LookUp(location, lines));
    // The locked line itself is kept as the last row.
    if (!choices.back().Line) break;
  }
  return choices;
}

}  // namespace corvane::items
