#pragma once

#include <any>
#include <vector>

#include "game/app/i_gs_initialize.h"
#include "game/challenges/model/challenge_card_data.h"
#include "game/guards/model/unit.h"

namespace corvane::battle {
struct OutcomeDataCalendarChallenge;
}

namespace corvane::challenges {

/// The calendar challenges.
class IChallengeController : public app::IGSInitialize {
 public:
  using Cards = std::vector<Shared<ChallengeCardData>>;

  /// Empty until they are loaded.
  virtual const Cards& Data() const = 0;
  /// Reserves the stage's battle, and opens the formation screen.
  virtual Async<> AcceptChallenge(int challenge, int calendar, int stage) = 0;
  virtual Async<> AutoWin(int challenge, int calendar, int stage, int amount) = 0;

  /// Whether the units carry the items that the challenge asks for. True for an unknown challenge.
  virtual bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>& squad, int calendarId) const = 0;

  virtual void BattleEnded(const Shared<battle::OutcomeDataCalendarChallenge>& outcome) = 0;
  /// False when none was played yet.
  virtual bool RetryPreviousChallenge() = 0;
  /// The data with which the challenges screen opens on the challenge that was played last.
  virtual std::any PreviousChallengeViewData() const = 0;
};

}  // namespace corvane::challenges
