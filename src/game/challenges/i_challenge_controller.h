#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/app/i_gs_initialize.h"
#include "game/battle/battle_fwd.h"
#include "game/battle/flow/model/challenge_data.h"
#include "game/challenges/calendar_challenges/challenge_card_data.h"
#include "game/guards/model/unit.h"

namespace corvane::challenges {

/// The calendar challenges: the player's state of today's ladders, as cards for the coming days.
class IChallengeController : public app::IGSInitialize {
 public:
  using Cards = std::vector<Shared<ChallengeCardData>>;
  using Payload = battle::ChallengeData::CalendarChallengePayload;

  virtual Async<> AutoWin(int challenge, int calendar, int stage, int amount) = 0;
  /// Reserves the stage's battle, and opens the formation screen.
  virtual Async<> AcceptChallenge(int challenge, int calendar, int stage) = 0;
  /// Fetches the state and builds the cards anew.
  virtual Async<> GetCalendarChallenges() = 0;
  /// Takes over the state that another answer carries; without it, fetches again.
  virtual void SyncState(const Shared<CalendarChallengeDetails>& details) = 0;
  /// The card of the challenge, as the answer leaves it.
  virtual Async<Shared<ChallengeCardData>> UnlockChallengeStage(int calendarId) = 0;
  virtual void BattleEnded(const Shared<battle::OutcomeDataCalendarChallenge>& outcome) = 0;
  /// The cards of the last build; empty before the first. A build fills a new list, which its readers take anew.
  virtual const Cards& Data() const = 0;
  /// The stage accepted last.
  virtual std::optional<Payload> PreviousChallenge() const = 0;
  /// Whether the units carry the items that the challenge asks for; true for an unknown challenge. `notMet` gets the
  /// first requirement that fails.
  virtual bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>& squad, std::int64_t challengeId,
                                Shared<quests::RestrictionData>& notMet) const = 0;
  /// False when none was played yet.
  virtual bool RetryPreviousChallenge() = 0;
};

}  // namespace corvane::challenges
