/*
 * Tests how a quick battle is started from a formation, with the storing of the squad held open so
 * that the time before and after the answer can be looked at separately. The squad fake keeps each
 * submitted squad and the latest callback, the held reservation counts the battles and
 * confirmations asked of it, and the log capture collects what was reported. After an answer,
 * frames have to run before the returned Async is read.
 */
#include "game/battle/flow/formation_controller.h"

#include <gmock/gmock.h>

#include "../../../support/log_capture.h"
#include "../../../support/test_loop.h"
#include "../playback/playback_fakes.h"
#include "game/battle/flow/battle_stage.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/guards/i_squad_controller.h"
#include "held_reservation.h"
#include "support/challenge_controller_stub.h"
#include "support/guard_loading_stub.h"

namespace corvane::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stores a battle squad only when the test answers.
struct Squads final : Object, guards::ISquadController {
  Shared<guards::Squad> Squad() const override { return {}; }
  Shared<guards::Squad> TutorialSquad() override { return {}; }
  int MaxUnitsPerSquad() const override { return 6; }
  bool IsSquadModified() const override { return false; }
  void SetSquadModified(bool) override {}
  // Records the squad at once, whether or not an answer ever comes. Only the latest callback is
  // kept, so a second submission before the answer replaces the first one's.
  void SubmitBattleSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback) override {
    Submitted.push_back(std::move(squad));
    Answer = std::move(callback);
  }
  // Runs neither callback, so code that waited for one here would not go on.
  void SubmitTemplateSquad(Shared<guards::Squad>, Callback<void(bool)>,
                           Callback<void(Shared<guards::Squad>)>) override {}
  bool FillSquadsItemData(const Shared<guards::Squad>&) override { return true; }
  std::optional<backend::GSError> BattleSquadStoreFailure() const override { return StoreFailure; }

  std::vector<Shared<guards::Squad>> Submitted;
  // The cause travels apart from the callback's bool. Set it before calling Answer; empty means
  // the refusal came without one.
  std::optional<backend::GSError> StoreFailure;
  // Filled by SubmitBattleSquad, so a test may call it only once a squad has been submitted.
  Callback<void(bool)> Answer;
};

using NoChallenges = test::ChallengeControllerStub;

using NoPool = test::GuardLoadingStub;

struct Stage final : Object, IBattleStage {
  Async<> Prepare() override { return {}; }
};

struct FormationControllerTest : testing::Test {
  /// Starts a quick battle and lets the squad controller answer, or not.
  Async<bool> QuickBattle(Shared<guards::Squad> squad, std::optional<bool> stored) {
    Async<bool> started = formation.StartSimBattle(std::move(squad));
    // Pass nullopt where no submission is expected, as with a null squad: there would be no fresh
    // callback to answer.
    if (stored) squads.Answer(*stored);
    loop.Frames();
    return started;
  }
  std::vector<std::string> Errors() const { return log.Texts(LogType::Error); }

  test::TestLoop loop;
  test::LogCapture log;
  test::HeldReservation battles;
  Squads squads;
  NoChallenges challenges;
  FakeResources resources;
  Stage stage;
  NoPool pool;
  // Declared last because it is given the members above: they are built before it and destroyed
  // after it.
  FormationController formation{battles, squads, challenges, resources, stage, pool};
};

// The squad is stored as the battle squad first; only once it is does the quick battle start, and the reservation is
// confirmed by it alone.
TEST_F(FormationControllerTest, AQuickBattleStartsOnceTheSquadIsStored) {
  const auto squad = MakeShared<guards::Squad>();
  Async<bool> started = formation.StartSimBattle(squad);
  // These frames would let the start run on if it did not wait for the store, which gives the two
  // checks below their weight.
  loop.Frames();
  EXPECT_THAT(squads.Submitted, ElementsAre(squad));
  EXPECT_FALSE(started.IsDone());
  EXPECT_EQ(battles.QuickBattles, 0);

  squads.Answer(true);
  loop.Frames();
  ASSERT_TRUE(started.IsDone());
  EXPECT_TRUE(started.Result());
  EXPECT_EQ(battles.QuickBattles, 1);
  EXPECT_EQ(battles.Confirms, 0);
  EXPECT_THAT(Errors(), IsEmpty());
  // Matches the whole log in order, so an added, dropped or reworded line at this level fails the
  // test.
  EXPECT_THAT(log.Texts(LogType::Log),
              ElementsAre("FormationController: StartSimBattle", "FormationController: Submitting battle squad...",
                          "FormationController: Submitting battle squad success!",
                          "FormationController: Starting quick battle"));
}

// Each failure is reported to the caller and logged, and no quick battle is asked for. The error line stays the same
// whatever the backend gave as its cause, which follows on a line of its own.
TEST_F(FormationControllerTest, AQuickBattleThatCannotStartSaysWhy) {
  // The field stored is the store's answer, or nullopt when it is not reached; cause is what
  // StoreFailure holds meanwhile.
  struct Case {
    Shared<guards::Squad> squad;
    std::optional<bool> stored;
    std::string error;
    std::optional<backend::GSError> cause;
  };
  for (const Case& failure : {Case{nullptr, std::nullopt, "Squad is null!"},
                              Case{MakeShared<guards::Squad>(), false, "Error submitting battle squad!!!"},
                              Case{MakeShared<guards::Squad>(), false, "Error submitting battle squad!!!",
                                   backend::GSError{.Code = "squad_invalid", .Message = "No such guard"}}}) {
    SCOPED_TRACE(failure.cause ? "with a cause" : "without a cause");
    // Set on every pass, empty ones included, so no cause carries over from one case to the next.
    squads.StoreFailure = failure.cause;
    // A capture for each case keeps the lines of earlier cases out; the fixture's own would gather
    // them all.
    const test::LogCapture errors;
    Async<bool> started = QuickBattle(failure.squad, failure.stored);
    ASSERT_TRUE(started.IsDone()) << failure.error;
    EXPECT_FALSE(started.Result()) << failure.error;
    // Exactly one error line is allowed, so a cause logged as an error would fail here; it belongs
    // among the warnings.
    EXPECT_THAT(errors.Texts(LogType::Error),
                ElementsAre("FormationController: <color=red>" + failure.error + "</color>"));
    if (failure.cause) {
      EXPECT_THAT(errors.Texts(LogType::Warning),
                  ElementsAre("FormationController: Backend cause: Code: squad_invalid. Message: No such guard"));
    } else {
      EXPECT_THAT(errors.Texts(LogType::Warning), IsEmpty());
    }
  }
  // Three cases but two submissions: the null squad is turned down before the store is asked. The
  // fake lives through the whole loop, so this is the total.
  EXPECT_EQ(squads.Submitted.size(), 2u);
  EXPECT_EQ(battles.QuickBattles, 0);
}

}  // namespace
}  // namespace corvane::battle
