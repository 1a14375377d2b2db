#pragma once

#include <algorithm>

#include "core/fields_fwd.h"

namespace corvane::quests {

/// The stars that a battle earned, as its response reports them.
struct IStarsAwarded {
  virtual ~IStarsAwarded() = default;

  virtual int Stars() const { return SentStars; }

  static void Describe(Fields<IStarsAwarded>& f);

  /// The count on the wire. Show `Stars()`.
  int SentStars = 0;
};

struct QuestStarsAwarded final : IStarsAwarded {
  static void Describe(Fields<QuestStarsAwarded>& f);

  int QuestLineID = 0;
  int QuestID = 0;
  int Level = 0;
};

/// The stars of a daily challenge.
struct ChallengeStarsAwarded final : IStarsAwarded {
  static void Describe(Fields<ChallengeStarsAwarded>& f);

  int ChallengeID = 0;
};

struct CalendarChallengeStarsAwarded final : IStarsAwarded {
  static void Describe(Fields<CalendarChallengeStarsAwarded>& f);

  /// The best of the three counts.
  int Stars() const override { return std::max({SentStars, PreviousStars, CurrentStars}); }

  int ChallengeID = 0;
  int CurrentStars = 0;
  bool NextStageUnlockable = false;
  int PreviousStars = 0;
  int StageIndex = 0;
};

}  // namespace corvane::quests
