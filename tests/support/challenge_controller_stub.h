/*
 * Answers the challenge interface with fixed results, so that code which depends on challenges can
 * run in a test without a battle or a backend. The state is the list of cards, which a test fills
 * directly and readers see through Data(); the other methods neither read nor change it.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/object.h"
#include "game/challenges/calendar_challenges/challenge_card_data.h"
#include "game/challenges/i_challenge_controller.h"

namespace corvane::test {

/// A challenge controller settled at once: it holds the cards a test gives it, lets every squad in and starts nothing.
struct ChallengeControllerStub : Object, challenges::IChallengeController {
  Async<> AutoWin(int, int, int, int) override { co_return; }
  Async<> AcceptChallenge(int, int, int) override { co_return; }
  Async<> GetCalendarChallenges() override { co_return; }
  void SyncState(const Shared<challenges::CalendarChallengeDetails>&) override {}
  // The result is null, so a caller under test has to cope with a missing card.
  Async<Shared<challenges::ChallengeCardData>> UnlockChallengeStage(int) override { co_return nullptr; }
  void BattleEnded(const Shared<battle::OutcomeDataCalendarChallenge>&) override {}
  const Cards& Data() const override { return cards; }
  std::optional<Payload> PreviousChallenge() const override { return std::nullopt; }
  // The restriction argument is left as it came, since the answer does not depend on it.
  bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>&, std::int64_t,
                        Shared<quests::RestrictionData>&) const override {
    return true;
  }
  bool RetryPreviousChallenge() override { return false; }
  bool IsInitialized() const override { return true; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override { co_return true; }

  // Data() returns a reference to this list, so a later change by the test shows through
  // references already taken.
  Cards cards;
};

}  // namespace corvane::test
