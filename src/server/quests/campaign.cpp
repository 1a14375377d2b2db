/*
 * Works out how far a character has come by setting the quest designs in the content against the
 * stored QuestProgress. Everything grows from stars: a quest with a star is complete, a line is
 * complete when its quests are, and a difficulty when its lines are. The progress is held by
 * reference, so Unlock and writes through the results of Find and CollectedStarRewards change the
 * character's state directly. StageOf and Report turn the same answers into what the client is
 * sent.
 */
#include "server/quests/campaign.h"

#include "core/enum_names.h"
#include "core/fields.h"
#include "server/battle/battles.h"
#include "server/frame/content.h"
#include "server/frame/player.h"
#include "server/frame/refusal.h"

namespace corvane::server {

using quests::Difficulty;

void QuestProgress::Quest::Describe(Fields<Quest>& f) {
  f("questID", &Quest::Id);
  f("stars", &Quest::Stars);
  f("closed", &Quest::IsClosed);
}

void QuestProgress::Describe(Fields<QuestProgress>& f) {
  f("quests", &QuestProgress::Quests);
  f("starRewards", &QuestProgress::StarRewards);
}

int ChallengeOf(const quests::QuestDataSynced& quest) {
  return quest.Requirements.at(0).As<quests::ChallengeRequirementData>()->ChallengeId.value();
}

Campaign::Campaign(const Content& content, Player& player)
    : _content(content), _progress(player.State<QuestProgress>()) {}

std::vector<Campaign::Line> Campaign::LinesOf(Difficulty difficulty) const {
  std::vector<Line> lines = _content.All<Line>("QuestLines");
  // Only a line that is marked as not live is dropped; one without the mark stays.
  std::erase_if(lines, [&](const Line& line) { return line.Difficulty != difficulty || line.IsLive == false; });
  std::ranges::sort(lines, {}, &Line::Id);
  return lines;
}

Campaign::Line Campaign::LineOf(Difficulty difficulty, int lineId) const {
  for (const Line& line : LinesOf(difficulty)) {
    if (line.Id == lineId) return line;
  }
  Refuse(Errors::InvalidData);
}

const quests::QuestDataSynced& Campaign::Design(int questId) const {
  return OrRefuse(_content.Find("Quests", &quests::QuestDataSynced::Id, questId), Errors::InvalidData);
}

QuestProgress::Quest* Campaign::Find(int questId) const {
  const auto found = std::ranges::find(_progress.Quests, questId, &QuestProgress::Quest::Id);
  return found != _progress.Quests.end() ? &*found : nullptr;
}

QuestProgress::Quest& Campaign::Unlock(int questId) {
  // Unlocking again returns the quest with its stars intact. Adding one can move the others in
  // memory, so earlier pointers and references to quests must not be used afterwards.
  auto* held = Find(questId);
  return held ? *held : _progress.Quests.emplace_back(QuestProgress::Quest{.Id = questId});
}

int& Campaign::CollectedStarRewards(Difficulty difficulty) const {
  // Gives every difficulty up to Hard a count, with new ones at 0. A difficulty placed after Hard
  // would make `at` throw unless this bound moves too.
  _progress.StarRewards.resize(std::to_underlying(Difficulty::Hard) + 1);
  return _progress.StarRewards.at(std::to_underlying(difficulty));
}

bool Campaign::IsComplete(int questId) const {
  const auto* held = Find(questId);
  return held && held->Stars > 0;
}

bool Campaign::IsComplete(const Line& line) const {
  return std::ranges::all_of(line.Quests, [this](int questId) { return IsComplete(questId); });
}

bool Campaign::IsComplete(Difficulty difficulty) const {
  // A difficulty without live lines counts as complete, and so opens the next.
  return std::ranges::all_of(LinesOf(difficulty), [this](const Line& line) { return IsComplete(line); });
}

bool Campaign::IsOpen(Difficulty difficulty) const {
  // Relies on the difficulties being consecutive values that begin with Easy.
  return difficulty == Difficulty::Easy || IsComplete(static_cast<Difficulty>(std::to_underlying(difficulty) - 1));
}

bool Campaign::IsReached(const Line& line) const {
  return IsOpen(line.Difficulty) && std::ranges::all_of(LinesOf(line.Difficulty), [&](const Line& other) {
           return other.Id >= line.Id || IsComplete(other);
         });
}

int Campaign::CurrentIndex(const Line& line) const {
  // Stops short of the end, so three complete quests give 2, not 3. With only the first complete
  // it gives 1.
  int index = 0;
  while (index + 1 < std::ssize(line.Quests) && IsComplete(line.Quests[index])) ++index;
  return index;
}

quests::DifficultyProgress::Stage Campaign::StageOf(Difficulty difficulty) const {
  quests::DifficultyProgress::Stage stage{.Unlocked = IsOpen(difficulty), .IsComplete = IsComplete(difficulty)};
  for (const Line& line : LinesOf(difficulty)) {
    for (const int questId : line.Quests) {
      if (const auto* held = Find(questId)) stage.CurrentStars += held->Stars;
    }
  }
  // The client gets the collected rewards as a list of indices: a count of 3 becomes 0, 1, 2.
  for (int index = 0; index < CollectedStarRewards(difficulty); ++index) stage.CurrentRewardList.push_back(index);
  return stage;
}

Shared<quests::QuestLineData> Campaign::Report(const Line& line) const {
  const auto report = Share(quests::QuestLineData{.Id = line.Id,
                                                  .LocaID = line.LocaId,
                                                  .Tags = {"MAIN"},
                                                  .QuestIds = line.Quests,
                                                  .IsCompleted = IsComplete(line)});
  for (const Line& other : LinesOf(line.Difficulty)) {
    if (other.Id < line.Id) report->PrevQuestLineID = other.Id;
  }
  // A line that is not joined is sent without its quests and current index.
  if (!IsJoined(line)) {
    report->_state = IsReached(line) ? "open" : "locked";
    return report;
  }
  report->_state = "active";
  report->CurrentIndex = CurrentIndex(line);
  for (const int questId : line.Quests) report->QuestCollection[std::to_string(questId)] = Report(questId);
  return report;
}

Shared<quests::QuestData> Campaign::Report(int questId) const {
  const auto report = MakeShared<quests::QuestData>();
  // Copies the design into the base part of the report; the fields set below are the character's
  // own.
  static_cast<quests::QuestDataSynced&>(*report) = Design(questId);
  const auto* held = Find(questId);
  report->IsOpen = held && !held->IsClosed;
  report->IsComplete = IsComplete(questId);
  report->StarsAwarded = held ? held->Stars : 0;
  report->RequirementCount = 1;
  report->Progress = report->IsComplete ? 1 : 0;

  // The design's own requirement is shared with every other character.
  const auto challenge = Share(*report->Requirements.at(0).As<quests::ChallengeRequirementData>());
  challenge->IsCompleted = report->IsComplete;
  challenge->ChallengePower = PowerOf(*SquadOfChallenge(ChallengeOf(*report), _content), _content);
  // Replaces the list in this report only, so the design keeps its requirement.
  report->Requirements = {challenge};
  report->_enemyPower = static_cast<float>(*challenge->ChallengePower);
  return report;
}

}  // namespace corvane::server
