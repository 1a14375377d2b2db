/*
 * Builds the card data of a calendar challenge and answers lookups on its stages. A card takes a
 * date key and a challenge, derives its text terms and unlock time from them, and holds the stages
 * as shared objects. Progress is counted from the stages at each call, so a change made to a stage
 * shows at once.
 */
#include "game/challenges/calendar_challenges/challenge_card_data.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text.h"

namespace corvane::challenges {

namespace chrono = std::chrono;

chrono::sys_seconds ParseDateKey(std::int64_t date) {
  const std::string digits = std::to_string(date);
  // A key needs exactly eight characters, so 0 or 2024115 gives the minimum.
  if (digits.size() != 8) return chrono::sys_seconds::min();
  // 20240229 splits into 2024, 2 and 29. The check below accepts it, but turns down 20230229, as
  // that year has no such day.
  const chrono::year_month_day day{chrono::year(static_cast<int>(date / 10000)),
                                   chrono::month(static_cast<unsigned>(date / 100 % 100)),
                                   chrono::day(static_cast<unsigned>(date % 100))};
  if (!day.ok()) return chrono::sys_seconds::min();
  return chrono::sys_days(day);
}

// The parent must not be null and must have an id for this stage, or at() throws. Members are
// initialized in the order of their declaration, so both ids are read before the parent is moved
// into place.
ChallengeStageCardData::ChallengeStageCardData(Shared<CalendarChallenge> parent, int stage, int stars, int power,
                                               bool previousCompleted, bool unlocked,
                                               std::vector<Shared<items::Reward>> rewards,
                                               std::vector<ui::RewardPreviewData> rewardData,
                                               std::string groupCounterName,
                                               Callback<Requirements(const CalendarChallenge&)> checkRequirements)
    : CalendarId(parent->CalendarChallengeId),
      ChallengeId(parent->StageChallengeIDs.at(static_cast<size_t>(stage))),
      Parent(std::move(parent)),
      Stage(stage),
      Power(power),
      Stars(stars),
      CheckRequirements(std::move(checkRequirements)),
      Unlocked(unlocked),
      PreviousCompleted(previousCompleted),
      RewardData(std::move(rewardData)),
      Rewards(std::move(rewards)),
      GroupCounterName(std::move(groupCounterName)) {}

std::string ChallengeStageCardData::ToString() const {
  return fmt::format(
      "============================\nChallengeStageCardData\nCalendarId {}\nChallengeId {}\nStage {}\nStars {}\n"
      "Unlocked {}\nRewards {}\nGroupCounterName {}\n",
      CalendarId, ChallengeId, Stage, Stars, Unlocked, Rewards.size(), GroupCounterName);
}

// The challenge is copied and not moved into Data, because its id and event id are still read
// afterwards.
ChallengeCardData::ChallengeCardData(std::int64_t date, Shared<CalendarChallenge> data,
                                     std::vector<Shared<ChallengeStageCardData>> stages)
    : NameTerm("Challenges/" + data->LocaId),
      Unlock(ParseDateKey(date)),
      Data(data),
      Date(date),
      CalendarId(data->CalendarChallengeId),
      Stages(std::move(stages)) {
  // A blank event id leaves the term unset, which is what makes isEvent false.
  if (!IsBlank(data->EventId)) EventTerm = "Challenges/" + data->EventId;
}

int ChallengeCardData::CurrentStage() const {
  // Counts won stages wherever they stand: stars of 3, 1 and 0 give 2.
  return static_cast<int>(std::ranges::count_if(Stages, [](const auto& stage) { return stage->Stars > 0; }));
}

std::string ChallengeCardData::energyEmoji() const {
  if (!emoji.empty()) return ":" + emoji + ":";
  if (!table.empty()) return ":" + table + ":";
  return {};
}

Shared<ChallengeStageCardData> ChallengeCardData::GetId(std::int64_t challengeId, int stage) const {
  // Both must match, so the right challenge id with another stage number finds nothing.
  const auto found = std::ranges::find_if(
      Stages, [&](const auto& each) { return each->ChallengeId == challengeId && each->Stage == stage; });
  return found != Stages.end() ? *found : nullptr;
}

Shared<ChallengeStageCardData> ChallengeCardData::GetStage(int stage) const {
  // Searches by stage number and not by position. With stages 0 and 2, asking for 2 gives the
  // second entry and asking for 1 gives null.
  const auto found = std::ranges::find(Stages, stage, [](const auto& each) { return each->Stage; });
  return found != Stages.end() ? *found : nullptr;
}

std::string ChallengeCardData::ToString() const {
  std::string text = "***************************\nChallengeCardData\n";
  for (const auto& stage : Stages) text += stage->ToString();
  return text;
}

}  // namespace corvane::challenges
