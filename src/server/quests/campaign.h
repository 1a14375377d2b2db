#pragma once

#include <string_view>
#include <vector>

#include "game/quests/model/quest_line.h"

namespace corvane::server {

class Content;
class Player;

/// How far a character has come in the quest lines; a state document. Ids are unique across the difficulties.
struct QuestProgress {
  static constexpr std::string_view Kind = "QuestProgress";

  /// A quest that has been unlocked. One that has stars is complete.
  struct Quest {
    int Id = 0;
    int Stars = 0;
    bool IsClosed = false;

    static void Describe(Fields<Quest>& f);
  };

  /// A line is joined once its first quest is among these.
  std::vector<Quest> Quests;
  /// How many star rewards are collected, by difficulty.
  std::vector<int> StarRewards;

  static void Describe(Fields<QuestProgress>& f);
};

/// The quest lines as one character sees them. A view for one request.
class Campaign {
 public:
  using Line = quests::QuestLinesSynced;

  Campaign(const Content& content, Player& player);

  /// In the order of play.
  [[nodiscard]] std::vector<Line> LinesOf(quests::Difficulty difficulty) const;
  // These two refuse the request when there is none.
  [[nodiscard]] Line LineOf(quests::Difficulty difficulty, int lineId) const;
  [[nodiscard]] const quests::QuestDataSynced& Design(int questId) const;

  /// Null while the quest is locked.
  [[nodiscard]] QuestProgress::Quest* Find(int questId) const;
  QuestProgress::Quest& Unlock(int questId);
  [[nodiscard]] int& CollectedStarRewards(quests::Difficulty difficulty) const;

  [[nodiscard]] bool IsComplete(int questId) const;
  [[nodiscard]] bool IsComplete(const Line& line) const;
  [[nodiscard]] bool IsJoined(const Line& line) const { return Find(line.Quests.front()) != nullptr; }
  /// Its difficulty is open, and the lines before it are complete.
  [[nodiscard]] bool IsReached(const Line& line) const;
  /// Of the first quest that is not complete, or else of the last.
  [[nodiscard]] int CurrentIndex(const Line& line) const;

  // As the client is told.
  [[nodiscard]] quests::DifficultyProgress::Stage StageOf(quests::Difficulty difficulty) const;
  [[nodiscard]] Shared<quests::QuestLineData> Report(const Line& line) const;
  [[nodiscard]] Shared<quests::QuestData> Report(int questId) const;

 private:
  [[nodiscard]] bool IsComplete(quests::Difficulty difficulty) const;
  [[nodiscard]] bool IsOpen(quests::Difficulty difficulty) const;

  const Content& _content;
  QuestProgress& _progress;
};

/// The battle that completes the quest: the backend's quests have that one requirement.
[[nodiscard]] int ChallengeOf(const quests::QuestDataSynced& quest);

}  // namespace corvane::server
