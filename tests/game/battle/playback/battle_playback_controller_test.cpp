/*
 * Runs a BattlePlaybackController through short hand-written battle records and checks what comes
 * out: the guards' health, the time scale, and how often the battle completes and unloads. Each
 * test hands rounds of turns to the fixture's Play, which puts them into the fake resources, joins
 * screen and controller, and starts the replay. Time passes only when a test advances the project
 * by frames or seconds, so an expectation placed right after Play sees just what the start itself
 * did.
 */
#include "game/battle/playback/battle_playback_controller.h"

#include <gtest/gtest.h>

#include "core/time.h"
#include "core/time_scale_hold.h"
#include "game/app/shell_fixture.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/i_battle_screen.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "playback_fakes.h"
#include "support/silent_audio.h"
#include "support/test_project.h"

namespace corvane::battle {
namespace {

// Has arrived from the first, so no test needs to bring the screen in before a replay can start.
// Its status cards are empty references, so the controller has to do without them.
struct Screen final : Object, IBattleScreen {
  bool HasArrived() const override { return true; }
  Ref<IUnitStatusCard> StatusCardOf(int, int) const override { return {}; }
  void SetupTurnPanel(const FakeResources::Squad&, const FakeResources::Squad&, const std::vector<Round>&) override {}
  void ShiftTurnPanel() override {}
  // As the battle screen does: the speed buttons resume the replay at that speed.
  void SetSpeed(float speed) override {
    // Null until the fixture's Play joins the two.
    if (Playback) Playback->ResumeAt(speed);
  }
  void AllowSkip(bool allow) override { MaySkip = allow; }
  void SetHealthBarVisibility() override {}

  bool MaySkip = false;
  IBattlePlaybackController* Playback = nullptr;
};

// Without a state name StateDetails stays unset, so a plain attack carries no state at all instead
// of one with an empty name.
Action Step(int team, int unit, ActionIDs id, StatsStructureDelta delta = {}, std::string state = {}) {
  Action step{.TeamIndex = team, .UnitIndex = unit, .Data = {.Id = id, .StatsStructureDelta = delta}};
  if (!state.empty()) step.Data.StateDetails = BattleState{.StateName = std::move(state)};
  return step;
}

// The amount is added to the unit's health, so damage is negative: -30 takes a guard from 100 to
// 70.
Action Burn(int team, int unit, double health) {
  return Step(team, unit, ActionIDs::ApplyState_SpecialAttack_10, {.Health = health}, "burn_attackerStat");
}

/// The player's first unit has no place on the field; each side's guard has 100 health.
struct BattlePlaybackTest : testing::Test, Object {
  // The fakes among the members are provided by their initialisers, before this body runs. The
  // controller comes after audio and platform, when all of them are there to be found.
  BattlePlaybackTest() {
    Project.Build(R"(<BattleField><Object id="cameraContainer"/><TimelineController id="timelineController"/>
                     </BattleField>)");
    Project.Provide<test::SilentAudio, app::IAudioController>();
    Project.Services().BindValue(Platform);
    Driver = Project.Provide<BattlePlaybackController, IBattleProgress>();
    Driver->OnPlaybackCompleted += {this, [this] { ++Completions; }};
    // The empty entry keeps Friend at index 1: a step for (0, 1) reaches it, and one for (0, 0)
    // names a unit without a guard.
    Field.Friends = {{}, Friend};
    Field.Enemies = {Enemy};
  }

  // May be called again within a test, since the former rounds are dropped first. Every round
  // lists the same squads, two units for the player and one for the enemy.
  void Play(std::vector<std::vector<Turn>> rounds) {
    const auto unit = [](int index) { return UnitInfo{.UnitIndex = index, .Stats = {.Health = 100}}; };
    Field.Rounds.clear();
    for (auto& turns : rounds) Field.Rounds.push_back({{unit(0), unit(1)}, {unit(0)}, std::move(turns)});
    View.Playback = Driver.Get();
    Driver->SetScreen(View);
    Driver->LoadBattle();
    Driver->SetHealthText();
    Driver->Play(0, 0);
  }

  platform::TemporaryFolder Folder;
  test::TestProject Project;
  // Takes the project's clock and the folder's path, so both must be declared above it: members
  // are built in the order of their declaration.
  Shared<platform::PlatformServices> Platform =
      MakeShared<platform::PlatformServices>(Project.Clock, platform::PlatformOptions{.DataFolder = Folder.Path()});
  FakeResources& Field = Project.Provide<FakeResources, IBattleResourceHandler>();
  test::FakeTutorial& Tutorial = Project.Provide<test::FakeTutorial, tutorial::IFTUEController>();
  Screen& View = Project.Provide<Screen>();
  Ref<GuardObject> Friend = engine::Instantiate<GuardObject>("guards/guard");
  Ref<GuardObject> Enemy = engine::Instantiate<GuardObject>("guards/guard");
  Ref<BattlePlaybackController> Driver;
  int Completions = 0;
};

TEST_F(BattlePlaybackTest, ARecordWithoutTurnsEndsAtOnce) {
  Play({});
  Project.Frames(2);
  Play({{}, {}});
  Project.Frames(2);
  // One completion for each Play, on the same controller: no rounds at all, then two rounds
  // without turns.
  EXPECT_EQ(Completions, 2);
}

TEST_F(BattlePlaybackTest, EmptyRoundsAndStepsThatNameNoGuardArePassedOver) {
  Action attackOnNobody = Step(0, 1, ActionIDs::AttackingStandardAttack);
  // The enemy has a guard at index 0 alone. Here the attacker exists and its target does not.
  attackOnNobody.Data.Targets = {{.TeamIndex = 1, .UnitIndex = 7}};
  Play({{},
        {{.UnitIndex = 0, .Actions = {Burn(0, 0, -1), Step(0, 0, ActionIDs::AttackingStandardAttack)}},
         {.UnitIndex = -3, .Actions = {Burn(5, 0, -2), Burn(1, 99, -4)}},
         {.UnitIndex = 1, .Actions = {attackOnNobody}},
         {}},
        {},
        {{.UnitIndex = 1, .Actions = {Burn(0, 1, -30)}}}});

  // Read without a frame in between: what is passed over takes no time, and the last round's burn
  // has already been applied.
  EXPECT_EQ(Friend->Health, 70);
  EXPECT_EQ(Enemy->Health, 100);
  // The record gives the player two units of 100, but the one without a guard adds nothing to the
  // sum.
  EXPECT_EQ(Driver->PlayerMaxHealth, 100);
}

TEST_F(BattlePlaybackTest, ABurnKillsWithoutAnAttackAndTheBattleEndsThreeSecondsOfGameTimeLater) {
  Driver->SetPlaybackSpeed(2);
  Play({{{.TakingTeam = TakingTeam::Enemy, .Actions = {Burn(1, 0, -100), Step(1, 0, ActionIDs::Destroyed)}}}});
  EXPECT_TRUE(Enemy->IsDead());
  EXPECT_EQ(Driver->OpponentCurrentHealth, 0);

  // At double speed 1.3 s are 2.6 s of game time, short of the three; with the next 0.4 s it is
  // 1.7 s, or 3.4 s of game time.
  Project.Seconds(1.3);
  EXPECT_EQ(Completions, 0);
  Project.Seconds(0.4);
  EXPECT_EQ(Completions, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattlePlaybackTest, TheControllerHoldsTheTimeScaleAndSetsItBackWhenTheBattleGoes) {
  Play({{{.TakingTeam = TakingTeam::Enemy, .Actions = {Burn(1, 0, -10)}}}});
  Driver->ResumeAt(2);
  EXPECT_EQ(Time::Scale(), 2);
  EXPECT_FALSE(Driver->IsPaused());
  Driver->Pause();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Driver->IsPaused());
  // A pause sets the scale to 0 but leaves PlaybackSpeed at 2, which is what makes this resume
  // possible.
  Driver->ResumeAt(Driver->PlaybackSpeed());
  EXPECT_EQ(Time::Scale(), 2) << "the choice was lost over a pause";
  EXPECT_FALSE(Driver->IsPaused());
  Driver->Abandon();
  EXPECT_EQ(Time::Scale(), 1) << "a battle left at double speed kept the game at it";
}

TEST_F(BattlePlaybackTest, LeavingTheBattleUndoesTheReplaysChangeAlone) {
  Play({{{.TakingTeam = TakingTeam::Enemy, .Actions = {Burn(1, 0, -10)}}}});
  Driver->ResumeAt(4);
  // A second owner of the time scale, apart from the controller's. While it holds 0 game time
  // stands still, whatever the replay asks for or gives up.
  TimeScaleHold tutorialStop;
  tutorialStop.Set(0);
  EXPECT_FALSE(Driver->IsPaused()) << "another owner's stop was taken for the replay's pause";
  Driver->Abandon();
  EXPECT_EQ(Time::Scale(), 0) << "the battle's end started a time that another owner stopped";
  tutorialStop.Release();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattlePlaybackTest, ALiftedHealthBoostTakesItsHealthBack) {
  Play({{{.UnitIndex = 1,
          .Actions = {Step(0, 1, ActionIDs::StateLifted, {.Health = -10, .MaxHealth = -25}, "healthBoost")}}}});
  // The two changes apply separately, 100 - 10 and 100 - 25; health is not cut down to the lowered
  // maximum.
  EXPECT_EQ(Friend->Health, 90);
  EXPECT_EQ(Friend->MaxHealth, 75);
}

TEST_F(BattlePlaybackTest, ASkipWaitsForTheStartAndEndsEvenAPausedBattleOnce) {
  Tutorial.InProgress = true;
  Play({{{.UnitIndex = 1, .Actions = {Burn(0, 1, -1)}}}});
  // Comes in the same frame as the start, and is dropped instead of being kept for later.
  Driver->Skip();
  Project.Seconds(0.5);
  EXPECT_EQ(Field.Unloads, 0);
  EXPECT_FALSE(View.MaySkip);

  // The scale is now 0, so the skip below has to get through while game time stands still. The
  // second call must not unload or complete the battle again.
  Driver->Pause();
  Project.Seconds(5);
  Driver->Skip();
  Driver->Skip();
  Project.Seconds(5);
  EXPECT_EQ(Completions, 1);
  EXPECT_EQ(Field.Unloads, 1);
}

TEST_F(BattlePlaybackTest, AnAbandonedBattleHasNoOutcome) {
  Play({{{.UnitIndex = 1, .Actions = {Burn(0, 1, -1)}}}});
  Driver->Abandon();
  Project.Seconds(5);
  // Abandoning still unloads the field; it is only the completion that stays out, even after the
  // time in which the replay would have ended.
  EXPECT_EQ(Field.Unloads, 1);
  EXPECT_EQ(Completions, 0);
}

}  // namespace
}  // namespace corvane::battle
