/*
 * Plays the battle controller through its interface, from a challenge and its reservation to
 * playback and outcome, with fakes for the guards, the playback and the screen in view. A test
 * stands in for the server: it lets the controller send a request, then answers the latest one in
 * `backend` with JSON. What follows is read from the signals gathered off `bus`, from the fake
 * playback's count of plays, or from the list that a result callback fills. Expiry and pauses pass
 * by running frames, sixty to the second. The fixture makes its bindings in the constructor, ahead
 * of the first call that fetches the controller.
 */
#include "game/battle/flow/battle_controller.h"

#include "../../items/items_fixture.h"
#include "core/time.h"
#include "engine/scene/template.h"
#include "game/app/i_view_controller.h"
#include "game/app/view_signals.h"
#include "game/backend/modules/i_battle_module.h"
#include "game/backend/modules/i_common_module.h"
#include "game/backend/modules/i_player_module.h"
#include "game/backend/opponent_squad_cache.h"
#include "game/battle/flow/battle_stage.h"
#include "game/battle/flow/formation/formation_grid.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/flow/outcome_popup_signal.h"
#include "game/battle/playback/playback_fakes.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/loading_panel_signal.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "support/test_assets.h"

namespace corvane::battle {
namespace {

using app::States;
using testing::ElementsAre;
using testing::IsEmpty;

// Returns a default Async with no work behind it, so no test has to step the stage along.
struct Stage final : Object, IBattleStage {
  Async<> Prepare() override { return {}; }
};

// Tells the controller which screen the player is on. A test that needs another one sets State
// before the step that depends on it.
struct Shown final : Object, app::IStateMachineController {
  States CurrentState() const override { return State; }
  States State = States::Arena;
};

/// Hands out each guard only when the test lets it come.
struct SlowResources final : FakeResources {
  // The parent and the completion are stored at the same index, which is how Give later finds the
  // node to build the guard under. The unit is ignored, so the guards differ only in their parent.
  Async<Ref<GuardObject>> GetGuardObjectAsync(Shared<guards::Unit>, Ref<engine::SceneObject> parent) override {
    Parents.push_back(parent);
    return Pending.emplace_back().Task();
  }

  /// Makes the next guard that was asked for and hands it over.
  Ref<GuardObject> Give() {
    // Guards are handed over in the order they were asked for: index 0 on the first call, index 1
    // on the second. With nothing pending the index would run past both vectors, so check
    // Pending.size() before calling.
    const std::size_t next = Given++;
    const auto guard = engine::InstantiateText("<GuardObject/>", Parents[next])->GetComponent<GuardObject>();
    Pending[next].Resolve(guard);
    return guard;
  }

  std::vector<Ref<engine::SceneObject>> Parents;
  std::vector<Completion<Ref<GuardObject>>> Pending;
  // Index of the next entry to answer, and so also the number answered so far.
  std::size_t Given = 0;
};

struct BattleControllerTest : test::ItemsFixture {
  // A readable record with two empty squads. It carries no battleId, so an id seen in a test comes
  // from elsewhere: from the server's answer around it, or from the name of the packaged file.
  static constexpr std::string_view Record =
      R"({"winningTeam": 0, "setupData": {"attackingSquad": {"units": []}, "defendingSquad": {"units": []}}})";

  BattleControllerTest() {
    container->Bind<Stage>().As<IBattleStage>();
    BindPlayerServices();
    container->BindInstance<IBattleResourceHandler>(field);
    container->BindInstance<IBattlePlaybackController>(driver);
    container->BindInstance<app::IStateMachineController>(shown);
    container->Bind<BattleController>().As<IBattleController>();
    // The process keeps one; each test starts without it.
    backend::GetOpponentBattleSquadResponseCache::Get() = {};
  }

  // The tests count on getting the same controller each time, since a challenge made through one
  // call is confirmed or abandoned through the next.
  IBattleController& Battles() { return Get<IBattleController>(); }

  static Shared<ChallengeData> Against(std::string defender) {
    return Share(ChallengeData{.Attacker = {.PlayerId = "me"}, .Defender = {.PlayerId = std::move(defender)}});
  }
  // Leaves the controller holding a reservation that lapses two seconds from now. A failed
  // ASSERT_TRUE ends only this helper, not the test that called it.
  void ReserveInArena() {
    ASSERT_TRUE(Battles().ChallengePlayer(Against("rival")));
    // The doubled braces are literal ones for fmt; the single pair takes the expiry in
    // milliseconds.
    AnswerLast(fmt::format(R"({{"reservationData": {{"reservationID": "r", "expireAt": {}}}}})",
                           ToUnixMilliseconds(Time::Now()) + 2000));
  }
  // The frames before the answer give a request still on its way the chance to go out, as size() -
  // 1 must point at it; with no request at all the index would wrap round. The frames after it let
  // the failure reach the controller.
  void FailLast() {
    Frames();
    backend->Answer(backend->Requests.size() - 1, "", R"({"error": "invalid-reservation"})");
    Frames();
  }
  // Seconds(5) runs 300 frames, well past the two seconds that ReserveInArena grants.
  void Seconds(int seconds) { Frames(seconds * 60); }
  // Copies out the messages alone. A test that has to close a notice takes its OnClose from
  // notices.All.
  std::vector<std::string> Notices() const {
    std::vector<std::string> messages;
    messages.reserve(notices.All.size());
    for (const auto& notice : notices.All) messages.push_back(notice.Message);
    return messages;
  }
  // Appends each result, so a callback run twice shows up as two entries where a single flag would
  // hide it.
  Callback<void(bool)> Listener() {
    return {this, [this](bool result) { results.push_back(result); }};
  }

  /// How many requests the preview of this quest's opponent takes.
  std::size_t PreviewQuest(std::string reservationId, int questId, int challengeId = 10) {
    Battles().SetBattleReservationData(Share(ReservationData{.ReservationID = std::move(reservationId),
                                                             .ChallengeId = challengeId,
                                                             .IsQuestChallenge = true,
                                                             .QuestLineId = 1,
                                                             .QuestId = questId}));
    // Counted after the reservation is set, so that only what the preview itself sends is
    // measured.
    const std::size_t before = backend->Requests.size();
    const auto preview = Battles().PopulateDefenderGrid({}, FormationKind::Quest);
    // A remembered opponent is there at once and sent nothing. Answering then would hit a request
    // left from an earlier call.
    if (!preview.IsDone()) AnswerLast(R"({"defensive-squad": {"isPIBS": true, "squadName": "Raiders", "units": []}})");
    EXPECT_TRUE(preview.Result().Squad);
    return backend->Requests.size() - before;
  }

  FakeResources field;
  FakePlayback driver;
  Shown shown;
  // Signals are kept in the order they were sent, so All.back() is the latest and a growing size
  // means a new one.
  test::Heard<ui::NoticePopupSignal> notices{bus};
  test::Heard<app::ChangeViewSignal> screens{bus};
  test::Heard<OutcomePopupSignal> outcomes{bus};
  std::vector<bool> results;
};

// An empty defender id is refused with a notice. With a real one, the first challenge blocks the
// second until the server answers, and a refusal both drops the challenge data and frees the way
// for the next attempt.
TEST_F(BattleControllerTest, OneChallengeIsSentAtATimeAndOnlyAgainstSomeone) {
  EXPECT_FALSE(Battles().ChallengePlayer(Against("")));
  EXPECT_THAT(Notices(), ElementsAre("Errors/challengeError"));

  EXPECT_TRUE(Battles().ChallengePlayer(Against("rival")));
  EXPECT_FALSE(Battles().ChallengePlayer(Against("rival")));
  FailLast();
  EXPECT_FALSE(Battles().ChallengeData());

  ReserveInArena();
  EXPECT_EQ(screens.All.back().State, States::Formation);
}

// A rematch from the outcome has emptied the battle screen before it asks; a refusal there must not leave the player
// before a bare battlefield.
TEST_F(BattleControllerTest, ARefusedChallengeLeavesTheBattleScreenForTheArena) {
  for (const States from : {States::Arena, States::Battle}) {
    SCOPED_TRACE(from == States::Arena ? "from the arena" : "from the battle screen");
    shown.State = from;
    // Both passes share one controller and one set of lists, so what the first pass left must go
    // before the second is counted.
    screens.All.clear();
    notices.All.clear();
    ASSERT_TRUE(Battles().ChallengePlayer(Against("rival")));
    FailLast();
    EXPECT_EQ(Notices().size(), 1U);
    if (from == States::Arena) {
      EXPECT_THAT(screens.All, IsEmpty());
    } else {
      ASSERT_EQ(screens.All.size(), 1U);
      EXPECT_EQ(screens.All.back().State, States::Arena);
      EXPECT_TRUE(screens.All.back().Force);
    }
  }
}

TEST_F(BattleControllerTest, APastBattleWhoseRecordDoesNotComeHandsThePlayerBack) {
  test::Heard<ui::LoadingPanelSignal> panels{bus};
  int failures = 0;
  Battles().LoadBattle(BattleSummary{.BattleID = "old"}, {this, [&failures] { ++failures; }});
  FailLast();
  EXPECT_EQ(failures, 1);
  ASSERT_FALSE(panels.All.empty());
  // Only the last signal matters here: the panel may come on while the record is fetched, but it
  // must end switched off.
  EXPECT_FALSE(panels.All.back().State);
  EXPECT_FALSE(Battles().IsReplayBattle());
  EXPECT_EQ(driver.Plays, 0);
}

TEST_F(BattleControllerTest, AHeldArenaReservationRunsOut) {
  ReserveInArena();
  // The reservation lapses after two seconds; the three beyond that would show a second notice if
  // the expiry were told again.
  Seconds(5);
  ASSERT_THAT(Notices(), ElementsAre("Errors/reservation-expired"));
  // No popup exists to be closed, so the test runs the notice's callback itself to bring on the
  // change of screen.
  notices.All.front().OnClose();
  EXPECT_EQ(screens.All.back().State, States::Lounge);
  EXPECT_TRUE(screens.All.back().Force);
}

// The first half gives the reservation up, the second puts another in its place. Notices are not
// cleared in between, so the one check at the end covers both.
TEST_F(BattleControllerTest, AnAbandonedOrReplacedReservationDoesNotRunOutLater) {
  ReserveInArena();
  Battles().UnloadBattle();
  Seconds(5);
  ReserveInArena();
  Battles().SetBattleReservationData(Share(ReservationData{.ReservationID = "quest"}));
  Seconds(5);
  EXPECT_THAT(Notices(), IsEmpty());
}

TEST_F(BattleControllerTest, AConfirmedBattleIsPlayedOnceAndEndsInItsOutcome) {
  ReserveInArena();
  Battles().ConfirmBattle(Listener());
  // Sent while the first confirmation is unanswered. Its listener is not called: results ends with
  // one entry, not two.
  Battles().ConfirmBattle(Listener());
  AnswerLast(
      fmt::format(R"({{"battleId": "b", "attackerAverage": 0, "defenderAverage": 3, "battleJSON": {}}})", Record));
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(driver.Plays, 1);
  EXPECT_EQ(screens.All.back().State, States::Battle);
  // The answer gives 3 for the defender beside 0 for the attacker, and the defender's average in
  // the challenge data still ends at 0.
  EXPECT_EQ(Battles().ChallengeData()->Defender.Average, 0);

  // Runs past the two-second expiry: once confirmed, the reservation no longer lapses under the
  // battle.
  Seconds(5);
  EXPECT_THAT(Notices(), IsEmpty());
  // The fake does not finish by itself, so the end of playback is fired by hand; the outcome is
  // expected only from here on.
  driver.OnPlaybackCompleted();
  ASSERT_EQ(outcomes.All.size(), 1u);
  EXPECT_EQ(outcomes.All.front().Outcome->BattleId, "b");
}

// The failure is told, and the player goes back to the lounge, once the notice has been read.
TEST_F(BattleControllerTest, AnAnswerWithoutARecordIsAFailedStartToldOnceItsNoticeIsRead) {
  const test::Heard<ui::BlockerSignal> blockers{bus};
  // Counts afresh at each call, so the same lambda serves before and after the notice is closed.
  const auto deviceFailures = [&] {
    return std::ranges::count_if(blockers.All, [](const ui::BlockerSignal& blocker) {
      return blocker.Source == ui::BlockerSource::Device && blocker.Status == ui::BlockerStatus::Failed;
    });
  };
  ReserveInArena();
  Battles().ConfirmBattle(Listener());
  // Has an id but no battleJSON, so there is nothing to play although the request itself
  // succeeded.
  AnswerLast(R"({"battleId": "b"})");
  EXPECT_THAT(results, ElementsAre(false));
  ASSERT_THAT(Notices(), ElementsAre("Errors/battleJsonDeserialize"));
  EXPECT_EQ(deviceFailures(), 0);
  const std::size_t shownBefore = screens.All.size();

  notices.All.front().OnClose();
  EXPECT_EQ(deviceFailures(), 1);
  ASSERT_EQ(screens.All.size(), shownBefore + 1);
  EXPECT_EQ(screens.All.back().State, States::Lounge);
  // Not forced, unlike the move to the lounge after a reservation has run out.
  EXPECT_FALSE(screens.All.back().Force);
  // The failed start leaves nothing pending that would block a new challenge.
  EXPECT_TRUE(Battles().ChallengePlayer(Against("rival")));
}

// The outcome follows from the answer alone: playback is not started, and nobody fires its
// completion.
TEST_F(BattleControllerTest, AQuickBattleGoesStraightToItsOutcome) {
  ReserveInArena();
  Battles().QuickBattle();
  AnswerLast(fmt::format(R"({{"battleId": "b", "battleJSON": {}}})", Record));
  EXPECT_EQ(driver.Plays, 0);
  EXPECT_EQ(outcomes.All.size(), 1u);
}

TEST_F(BattleControllerTest, AnUnreadablePackagedRecordDoesNotReplayTheOneBefore) {
  const test::TestAssets assets;
  assets.Write("Battles/sound.json", Record);
  assets.Write("Battles/broken.json", "{");
  Battles().StartDebugBattle("sound");
  // One file holds cut-off JSON and the next does not exist; both end in the same notice. Had the
  // record of "sound" been kept and reused, Plays would rise above 1.
  Battles().StartDebugBattle("broken");
  Battles().StartDebugBattle("missing");
  // Playback starts only after its pauses, so the frames must run before the count can show a
  // wrong replay.
  Seconds(1);
  EXPECT_EQ(driver.Plays, 1);
  EXPECT_THAT(Notices(), ElementsAre("Errors/battleJsonDeserialize", "Errors/battleJsonDeserialize"));
}

TEST_F(BattleControllerTest, AQuickBattlesStarsGoToItsOutcomeAlone) {
  Battles().ChallengePibs(Against("raiders"));
  Battles().SetBattleReservationData(
      Share(ReservationData{.ReservationID = "q", .IsQuestChallenge = true, .QuestLineId = 1, .QuestId = 2}));
  Battles().QuickBattle();
  AnswerLast(fmt::format(
      R"({{"battleId": "b", "battleJSON": {}, "questStarsAwarded": {{"questLineID": 1, "questID": 2, "stars": 2}}}})",
      Record));
  ASSERT_EQ(outcomes.All.size(), 1u);
  EXPECT_EQ(outcomes.All.back().Outcome->Stars, 2);
  EXPECT_EQ(outcomes.All.back().Outcome->BattleId, "b");
  // Played again afterwards, the battle has earned nothing more.
  driver.OnPlaybackCompleted();
  // The first outcome took the 2 stars with it, so the second, for the same battle, reports 0.
  ASSERT_EQ(outcomes.All.size(), 2u);
  EXPECT_EQ(outcomes.All.back().Outcome->Stars, 0);
}

// A packaged record plays after a frame and two pauses of a tenth of a second; the tutorial's takes its name as its id,
// a developer's keeps its own.
TEST_F(BattleControllerTest, APackagedRecordPlaysAfterItsPauses) {
  const test::TestAssets assets;
  assets.Write("Battles/first.json", Record);
  assets.Write("Battles/trial.json", R"({"battleId": "own", "setupData": {"attackingSquad": {"units": []},
                                         "defendingSquad": {"units": []}}})");
  Battles().LoadTutorialBattle({}, "first");
  // Six frames are a tenth of a second. One frame and two such pauses come to about 13, so 6 is
  // too early and 18 in all is enough.
  Frames(6);
  EXPECT_EQ(driver.Plays, 0);
  Frames(12);
  EXPECT_EQ(driver.Plays, 1);
  EXPECT_EQ(Battles().BattleData()->BattleID, "first");

  Battles().StartDebugBattle("trial");
  Seconds(1);
  EXPECT_EQ(driver.Plays, 2);
  EXPECT_EQ(Battles().BattleData()->BattleID, "own");
}

TEST_F(BattleControllerTest, TheTutorialsBattleHasAnOutcomeOnlyAfterTheTutorial) {
  const test::TestAssets assets;
  assets.Write("Battles/first.json", Record);
  Battles().LoadTutorialBattle({}, "first");
  tutorial.InProgress = true;
  driver.OnPlaybackCompleted();
  EXPECT_THAT(outcomes.All, IsEmpty());
  // A completion during the tutorial is dropped, not put off: after two completions there is one
  // outcome.
  tutorial.InProgress = false;
  driver.OnPlaybackCompleted();
  EXPECT_EQ(outcomes.All.size(), 1u);
}

// A quest is the same by its line and its number, whatever challenge it names.
TEST_F(BattleControllerTest, AQuestsOpponentIsRememberedOnlyForTheSameQuest) {
  // The reservation id changes each time to show that it does not count. Quest 2 is asked for
  // once, then remembered twice, even under challenge 11; quest 3 needs a request of its own.
  EXPECT_EQ(PreviewQuest("a", 2), 1u);
  EXPECT_EQ(PreviewQuest("b", 2), 0u);
  EXPECT_EQ(PreviewQuest("c", 2, 11), 0u);
  EXPECT_EQ(PreviewQuest("d", 3, 11), 1u);
  EXPECT_EQ(Battles().ChallengeData()->Defender.Name, "Raiders");
}

// The tutorial's packaged opponent takes the place of the one remembered, and sends nothing.
TEST_F(BattleControllerTest, TheTutorialsOpponentIsReadWithoutAskingAndForgetsTheQuestBefore) {
  const test::TestAssets assets;
  assets.Write("Battles/tutorial_opponent.json", R"({"defensive-squad": {"squadName": "Drill", "units": []}})");
  EXPECT_EQ(PreviewQuest("a", 2), 1u);

  Battles().SetBattleReservationData({});
  const std::size_t before = backend->Requests.size();
  // This local hides the fixture's member of the same name for the rest of the test.
  const auto tutorial = Battles().PopulateDefenderGrid({}, FormationKind::Tutorial);
  ASSERT_TRUE(tutorial.IsDone());
  EXPECT_EQ(tutorial.Result().Squad->SquadName, "Drill");
  EXPECT_EQ(backend->Requests.size(), before);
  // Quest 2 was fetched at the start, yet it costs a request again because the tutorial's opponent
  // has replaced it.
  EXPECT_EQ(PreviewQuest("b", 2), 1u);
}

// A read asked for while another is under way (here, from the notice that the first cannot be read) is refused.
TEST_F(BattleControllerTest, APackagedRecordIsReadOneAtATime) {
  const test::TestAssets assets;
  assets.Write("Battles/tutorial_opponent.json", "{");
  std::optional<Async<OpponentPreview>> inner;
  int heard = 0;
  const Object listener;
  bus.Subscribe<ui::NoticePopupSignal>({&listener, [&] {
                                          // Only the first notice starts the inner read. The read
                                          // at the end of the test raises a notice too, and that
                                          // one must not start another.
                                          if (heard++ == 0)
                                            inner = Battles().PopulateDefenderGrid({}, FormationKind::Tutorial);
                                        }});
  const auto outer = Battles().PopulateDefenderGrid({}, FormationKind::Tutorial);
  // The outer read sends its notice before it returns, so the inner one has already been asked for
  // and refused by now.
  ASSERT_TRUE(inner && inner->IsDone());
  EXPECT_FALSE(inner->Result().Squad);
  // A refused read has neither a squad nor the Failed mark, which tells it from one that was tried
  // and could not be read. It also adds no notice.
  EXPECT_FALSE(inner->Result().Failed);
  EXPECT_TRUE(outer.Result().Failed);
  EXPECT_THAT(Notices(), ElementsAre("Errors/battleJsonDeserialize"));

  // Once it is over, the next read goes ahead.
  const auto again = Battles().PopulateDefenderGrid({}, FormationKind::Tutorial);
  EXPECT_TRUE(again.Result().Failed);
  EXPECT_EQ(notices.All.size(), 2u);
}

// The opponent's guards stay hidden while they arrive one by one, and the whole squad appears at once.
TEST_F(BattleControllerTest, TheOpponentsSquadAppearsOnlyOnceAllOfItStands) {
  SlowResources slow;
  // The slow resources must be bound before the first Battles() in this test, which is what
  // fetches the controller.
  container->Unbind<IBattleResourceHandler>();
  container->BindInstance<IBattleResourceHandler>(slow);
  const auto grid = engine::InstantiateText(R"(
      <FormationGrid attacker="a00 a01" defender="d00 d01">
        <Object id="virtualCameras" active="false">
          <VirtualCamera id="placementCamera"/>
          <VirtualCamera id="overviewCamera" with="PlacementCameraControl"/>
        </Object>
        <Include template="battle/_tile" id="a00"/><Include template="battle/_tile" id="a01"/>
        <Include template="battle/_tile" id="d00" opponent="true"/>
        <Include template="battle/_tile" id="d01" opponent="true"/>
      </FormationGrid>)")
                        ->GetComponent<FormationGrid>();
  // Two rows of one column match the two units in the answer, which stand at rows 0 and 1 of
  // column 0.
  grid->CalculatePositions({.RowCount = 2, .ColCount = 1});
  Battles().SetBattleReservationData(Share(ReservationData{.ReservationID = "r"}));

  const auto preview = Battles().PopulateDefenderGrid(grid, FormationKind::Quest);
  AnswerLast(R"({"defensive-squad": {"units": [
      {"unitIndex": 0, "guardID": {"itemID": 1}, "locationData": {"0": {"row": 0, "col": 0}}},
      {"unitIndex": 1, "guardID": {"itemID": 1}, "locationData": {"0": {"row": 1, "col": 0}}}]}})");
  // Two units came in the answer but only one guard has been requested: the next waits for this
  // one.
  ASSERT_EQ(slow.Pending.size(), 1u);
  const Ref<GuardObject> first = slow.Give();
  Frames();
  ASSERT_EQ(slow.Pending.size(), 2u) << "the second is asked for once the first stands";
  EXPECT_FALSE(first->Node().ActiveInHierarchy());
  EXPECT_FALSE(preview.IsDone());

  const Ref<GuardObject> second = slow.Give();
  Frames();
  ASSERT_TRUE(preview.IsDone());
  EXPECT_EQ(preview.Result().Guards.size(), 2u);
  EXPECT_TRUE(first->Node().ActiveInHierarchy());
  EXPECT_TRUE(second->Node().ActiveInHierarchy());
  // The second unit's location, row 1 and column 0, decides the tile it ends up under.
  EXPECT_EQ(second->Node().GetParent(), &grid->DefenderAt({.Row = 1, .Column = 0})->Node());
}

}  // namespace
}  // namespace corvane::battle
