#pragma once

#include "game/challenges/model/calendar_rewards.h"

namespace corvane::challenges {

/// One reward of the calendar.
struct CalendarSelection {
  int RewardIndex = -1;
  bool IsPass = false;

  bool operator==(const CalendarSelection&) const = default;
};

/// A day of the calendar as this player may use it. Each question is about one of the two tracks.
struct CalendarDay {
  Shared<CalendarRewards::DateRewards> Rewards;
  bool HasBattlePass = false;

  /// The one that a card shows, if any.
  Shared<items::Reward> Reward(bool isPass) const {
    const auto& rewards = isPass ? Rewards->BattlePassRewards : Rewards->BasicRewards;
    return rewards.empty() ? Shared<items::Reward>() : rewards.front();
  }
  bool IsCollected(bool isPass) const {
    return isPass ? Rewards->IsCollected_battlePassRewards : Rewards->IsCollected_calendarRewards;
  }
  /// Is the player's to collect, now or once the day is reached.
  bool IsOwed(bool isPass) const { return !IsCollected(isPass) && (!isPass || HasBattlePass); }
  bool IsOwed() const { return IsOwed(false) || IsOwed(true); }
  bool CanCollect(bool isPass) const { return Rewards->IsValid && IsOwed(isPass); }
  bool CanCollect() const { return Rewards->IsValid && IsOwed(); }
};

}  // namespace corvane::challenges
