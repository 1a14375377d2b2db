#pragma once

#include <string>
#include <string_view>

#include "core/shared.h"
#include "game/battle/flow/model/battle_data.h"
#include "game/battle/flow/model/battle_summary.h"
#include "game/battle/flow/model/challenge_data.h"
#include "game/battle/flow/model/reservation_data.h"
#include "game/challenges/model/position.h"
#include "game/quests/model/stars_awarded.h"

namespace corvane::battle {

/// The result of a finished battle, as the screens and services see it. `Create` makes one of the six kinds below;
/// it is held as `Shared<OutcomeData>` and not changed afterwards.
struct OutcomeData {
  /// One side of the battle.
  struct Participant {
    virtual ~Participant() = default;

    virtual std::string_view Type() const = 0;

    challenges::Position Position;
    bool Won = false;
    /// The units that the side started with.
    int GuardCount = 0;
    int GuardsLost = 0;
  };

  struct PlayerData final : Participant {
    std::string_view Type() const override { return "PlayerData"; }
  };

  /// Another player.
  struct ArenaData final : Participant {
    std::string_view Type() const override { return "ArenaData"; }
  };

  struct TutorialData final : Participant {
    std::string_view Type() const override { return "TutorialData"; }
  };

  struct PibsQuestData final : Participant {
    std::string_view Type() const override { return "PibsQuestData"; }

    int QuestLineId = 0;
    int QuestId = 0;
    int ChallengeId = 0;
  };

  /// The opponent of a daily challenge.
  struct PibsChallengeData final : Participant {
    std::string_view Type() const override { return "PibsChallengeData"; }

    int ChallengeId = 0;
  };

  struct CalendarChallengeData final : Participant {
    std::string_view Type() const override { return "CalendarChallengeData"; }

    int ChallengeId = 0;
    int CalendarId = 0;
    int Stage = 0;
  };

  static constexpr int MaxStars = 3;

  /// The reservation and the award may be empty. An award of the wrong kind for the battle counts as none.
  static Shared<OutcomeData> Create(Shared<ReservationData> reservation, const Shared<battle::ChallengeData>& challenge,
                                    const Shared<battle::BattleData>& record, std::string_view playerId,
                                    const Shared<quests::IStarsAwarded>& starsAwarded);

  virtual ~OutcomeData() = default;

  /// The opponent is a squad kept by the backend, not another player.
  bool IsPibs() const { return !Challenger.As<ArenaData>() && !Defender.As<ArenaData>(); }
  bool IsTutorial() const { return ChallengeData->IsTutorial; }
  bool IsReplay() const { return ChallengeData->IsReplay; }
  bool ChallengerWon() const { return Challenger->Won; }
  /// The player was the one who attacked.
  bool ChallengerPlayer() const { return static_cast<bool>(Challenger.As<PlayerData>()); }
  const Shared<battle::ChallengeData>& GetChallengeData() const { return ChallengeData; }
  BattleSummary GetBattleSummary() const;

  std::string BattleId;
  Shared<Participant> Challenger;
  Shared<Participant> Defender;
  int Stars = 0;
  /// The drop counter that the battle draws from; empty when there is none.
  std::string Table;
  Shared<ReservationData> Reservation;
  Shared<battle::BattleData> BattleData;
  Shared<battle::ChallengeData> ChallengeData;
};

/// An outcome whose two sides are of known kinds.
template <class TChallenger, class TDefender>
struct OutcomeDataOf : OutcomeData {
  OutcomeDataOf() {
    Challenger = MakeShared<TChallenger>();
    Defender = MakeShared<TDefender>();
  }

  Shared<TChallenger> GetChallenger() const { return Challenger.As<TChallenger>(); }
  Shared<TDefender> GetDefender() const { return Defender.As<TDefender>(); }
};

struct OutcomeDataTutorial final : OutcomeDataOf<OutcomeData::PlayerData, OutcomeData::TutorialData> {};
struct OutcomeDataArenaAttacker final : OutcomeDataOf<OutcomeData::PlayerData, OutcomeData::ArenaData> {};
struct OutcomeDataArenaDefender final : OutcomeDataOf<OutcomeData::ArenaData, OutcomeData::PlayerData> {};

struct OutcomeDataQuest final : OutcomeDataOf<OutcomeData::PlayerData, OutcomeData::PibsQuestData> {
  Shared<quests::QuestStarsAwarded> QuestStarsAwarded;
};

struct OutcomeDataCalendarChallenge final : OutcomeDataOf<OutcomeData::PlayerData, OutcomeData::CalendarChallengeData> {
  Shared<quests::CalendarChallengeStarsAwarded> ChallengeStarsAwarded;
};

/// The outcome of a daily challenge.
struct OutcomeDataChallenge final : OutcomeDataOf<OutcomeData::PlayerData, OutcomeData::PibsChallengeData> {
  Shared<quests::ChallengeStarsAwarded> ChallengeStarsAwarded;
};

}  // namespace corvane::battle
