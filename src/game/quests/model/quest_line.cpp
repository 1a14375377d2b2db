/*
 * Reads quest lines and difficulty progress from their keyed form and derives what callers ask of
 * them: a line's state, one sorted list of lines, and which difficulties can be chosen. The state
 * stays the word that was read and is turned into an enum only on request. Difficulty progress is
 * a map keyed by number text, and the selector data is worked out from it.
 */
#include "game/quests/model/quest_line.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/fields.h"
#include "core/text.h"

namespace corvane::quests {

// Lowers each enum name and compares it with the stored word, so "active" gives `Active` while
// "Active" matches nothing. The stored word itself is not lowered. A line whose state was never
// filled in throws as well.
QuestLineState QuestLineData::State() const {
  for (const QuestLineState state : EnumValues<QuestLineState>()) {
    if (ToLower(EnumName(state)) == _state) return state;
  }
  throw std::runtime_error(fmt::format("Quest line state {} for quest line id {} is invalid!", _state, Id));
}

// Prints the raw word instead of calling `State`, so logging a line with an invalid state does not
// throw. A missing completion flag prints as false.
std::string QuestLineData::ToString() const {
  return fmt::format("quest {} is state: {} and isCompleted? {}", Id, _state, IsCompleted.value_or(false));
}

// Builds a new vector at each call, but its entries point to the same lines as the three lists, so
// a change to a line is seen in both. Entries must not be empty, as the sort reads their ids.
std::vector<Shared<QuestLineData>> QuestLinesCollection::QuestLines() const {
  std::vector<Shared<QuestLineData>> lines = OpenQuestLines;
  lines.insert(lines.end(), ActiveQuestLines.begin(), ActiveQuestLines.end());
  lines.insert(lines.end(), EndedQuestLines.begin(), EndedQuestLines.end());
  // Stable, so lines with equal ids keep the order open, active, ended.
  std::ranges::stable_sort(lines, {}, [](const auto& line) { return line->Id; });
  return lines;
}

// A difficulty is enabled by its own flag or by completing the one before it; Easy has none before
// it and needs its flag. With Easy complete and both other flags false, Medium is enabled and Hard
// is not until Medium is complete. The current difficulty is marked active whether or not it is
// enabled.
QuestDifficultySelectorData::QuestDifficultySelectorData(bool changed, Difficulty current,
                                                         const DifficultyProgress& progress)
    : Changed(changed),
      Easy{current == Difficulty::Easy, progress[Difficulty::Easy].Unlocked},
      Medium{current == Difficulty::Medium,
             progress[Difficulty::Medium].Unlocked || progress[Difficulty::Easy].IsComplete},
      Hard{current == Difficulty::Hard,
           progress[Difficulty::Hard].Unlocked || progress[Difficulty::Medium].IsComplete} {}

void QuestData::Describe(Fields<QuestData>& f) {
  f.Base<QuestDataSynced>();
  f("progress", &QuestData::Progress);
  // A count under the singular key; the list itself is read by the base under "requirements".
  f("requirement", &QuestData::RequirementCount);
  f("open", &QuestData::IsOpen);
  f("complete", &QuestData::IsComplete);
  f("starsAwarded", &QuestData::StarsAwarded);
  f("enemyPower", &QuestData::_enemyPower);
}

void QuestLineData::Describe(Fields<QuestLineData>& f) {
  f("questLineID", &QuestLineData::Id);
  f("locaID", &QuestLineData::LocaID);
  f("tags", &QuestLineData::Tags);
  f("questIDs", &QuestLineData::QuestIds);
  f("prevQuestLineID", &QuestLineData::PrevQuestLineID);
  f("quests", &QuestLineData::QuestCollection);
  f("currentIndex", &QuestLineData::CurrentIndex);
  f("complete", &QuestLineData::IsCompleted);
  f("upcomingDate", &QuestLineData::UpcomingDate);
  f("startDate", &QuestLineData::StartDate);
  f("endDate", &QuestLineData::EndDate);
  f("expiredDate", &QuestLineData::ExpireDate);
  f("state", &QuestLineData::_state);
}

void QuestLinesCollection::Describe(Fields<QuestLinesCollection>& f) {
  f("openQuestLines", &QuestLinesCollection::OpenQuestLines);
  f("activeQuestLines", &QuestLinesCollection::ActiveQuestLines);
  f("endedQuestLines", &QuestLinesCollection::EndedQuestLines);
  // Despite the key, this is the difficulty of the lines, not a player level.
  f("currLevel", &QuestLinesCollection::DifficultyLevel);
}

std::string DifficultyProgress::Stage::ToString() const {
  return fmt::format("Unlocked : {}\nCurrentStars : {}\nIsComplete : {}", Unlocked, CurrentStars, IsComplete);
}

// The line break goes before each entry but the first, so the text neither starts nor ends with an
// empty line.
std::string DifficultyProgress::ToString() const {
  std::string text;
  for (const auto& [key, stage] : Stages) {
    if (!text.empty()) text += '\n';
    text += key + '\n' + stage.ToString();
  }
  return text;
}

void DifficultyProgress::Stage::Describe(Fields<Stage>& f) {
  f("unlocked", &Stage::Unlocked);
  f("currentStars", &Stage::CurrentStars);
  f("isComplete", &Stage::IsComplete);
  f("currentRewardList", &Stage::CurrentRewardList);
}

// The keys are data here, not fixed names, so the entries go into the map. They must match
// `KeyOf`, which gives "1" for Medium.
void DifficultyProgress::Describe(Fields<DifficultyProgress>& f) {
  f.Rest(&DifficultyProgress::Stages);
}

}  // namespace corvane::quests
