#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/shared.h"
#include "engine/render/sprite.h"
#include "game/challenges/model/calendar_challenge.h"
#include "game/items/model/reward.h"
#include "game/quests/model/restriction.h"
#include "game/ui/molecules/reward_preview_data.h"

namespace corvane::challenges {

using Requirements = std::vector<Shared<quests::RestrictionData>>;

/// One stage of a calendar challenge on one day, with the player's progress. Made by the challenge controller, which
/// changes it in place after battles and unlocks.
struct ChallengeStageCardData {
  ChallengeStageCardData(Shared<CalendarChallenge> parent, int stage, int stars, int power, bool previousCompleted,
                         bool unlocked, std::vector<Shared<items::Reward>> rewards,
                         std::vector<ui::RewardPreviewData> rewardData, std::string groupCounterName,
                         Callback<Requirements(const CalendarChallenge&)> checkRequirements);

  std::int64_t CalendarId = 0;
  std::int64_t ChallengeId = 0;
  Shared<CalendarChallenge> Parent;
  /// From 0.
  int Stage = 0;
  int Power = 0;
  int Stars = 0;
  /// The unmet requirements of the parent.
  Callback<Requirements(const CalendarChallenge&)> CheckRequirements;
  bool Unlocked = false;
  /// The stage before is won; always so for the first stage of a today card.
  bool PreviousCompleted = false;
  std::vector<ui::RewardPreviewData> RewardData;
  std::vector<Shared<items::Reward>> Rewards;
  std::string GroupCounterName;
  /// This stage's own picture; empty where there is none, and the ladder's is shown.
  engine::Sprite Banner;

  /// For logs.
  std::string ToString() const;
};

/// A calendar challenge on one day: the stages that have a drop table, in stage order (so numbers may skip).
struct ChallengeCardData {
  enum class EState { Closed, Open, Future };

  ChallengeCardData(std::int64_t date, Shared<CalendarChallenge> data,
                    std::vector<Shared<ChallengeStageCardData>> stages);

  engine::Sprite background;
  engine::Sprite EventIcon;
  /// None for a regular challenge.
  std::optional<std::string> EventTerm;
  std::string NameTerm;
  /// Midnight (UTC) of `Date`; the minimum when that is no date.
  std::chrono::sys_seconds Unlock;
  std::string emoji;
  EState state = EState::Closed;
  std::string table;
  Callback<int(const std::string&)> energyLeft;
  Callback<int(const std::string&)> maxEnergy;
  Callback<void(const Shared<ChallengeCardData>&)> onClicked;
  Shared<CalendarChallenge> Data;
  /// yyyyMMdd
  std::int64_t Date = 0;
  std::int64_t CalendarId = 0;
  std::vector<Shared<ChallengeStageCardData>> Stages;

  int Count() const { return static_cast<int>(Stages.size()); }
  bool IsEmpty() const { return Stages.empty(); }
  bool isEvent() const { return EventTerm && !EventTerm->empty(); }
  std::string Description() const { return NameTerm + "_Desc"; }
  /// The stages with at least one star.
  int CurrentStage() const;
  /// ":emoji:", else ":table:", else empty.
  std::string energyEmoji() const;
  Shared<ChallengeStageCardData> GetId(std::int64_t challengeId, int stage) const;
  Shared<ChallengeStageCardData> GetStage(int stage) const;
  std::string ToString() const;
};

/// Midnight (UTC) of a day written yyyyMMdd; the minimum for anything that is not such a day.
std::chrono::sys_seconds ParseDateKey(std::int64_t date);

}  // namespace corvane::challenges
