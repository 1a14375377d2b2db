/*
 * Drives a guard through hits, stat changes and a change of team, and reads the outcome from its
 * own fields, from the side totals and from signals heard on the project's bus. Step builds the
 * actions that go into Defend and UpdateStats. The guard finds the battle around it through a fake
 * IBattleProgress, whose turn counter and action sequence the tests set by hand, because repeats
 * and diverted damage are judged against them.
 */
#include "game/battle/playback/guard_object.h"

#include <bit>
#include <set>

#include <gtest/gtest.h>

#include "engine/render/model_renderer.h"
#include "game/app/shell_fixture.h"
#include "game/battle/flow/model/action_sequence.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/i_battle_progress.h"
#include "game/guards/model/guard_table.h"
#include "support/test_project.h"

namespace corvane::battle {
namespace {

// The side totals that the tests read are inherited. An index past the guards added so far throws,
// through at.
struct FakeProgress final : Object, IBattleProgress {
  Ref<GuardObject> GetFriendlyGuard(int index) const override { return Friends.at(static_cast<std::size_t>(index)); }
  Ref<GuardObject> GetOpponentGuard(int) const override { return {}; }
  const ActionSequence& CurrentActions() const override { return Sequence; }
  int TurnsPlayed() const override { return Turns; }

  std::vector<Ref<GuardObject>> Friends;
  ActionSequence Sequence;
  int Turns = 0;
};

// The defaults name team 0 and unit 0, which is the fixture's own Guard.
Action Step(StatsStructureDelta delta, int team = 0, int unit = 0, ActionIDs id = {}) {
  return {.TeamIndex = team, .UnitIndex = unit, .Data = {.Id = id, .StatsStructureDelta = delta}};
}

struct GuardObjectTest : testing::Test {
  GuardObjectTest() {
    // The opponent starts 10 below its maximum, so a heal can run into the limit.
    Sides.PlayerMaxHealth = Sides.PlayerCurrentHealth = Sides.OpponentMaxHealth = 200;
    Sides.OpponentCurrentHealth = 190;
  }

  // The returned reference is to the guard itself and not to the vector's element, so it outlasts
  // later additions.
  GuardObject& AddGuard() {
    Sides.Friends.push_back(engine::Instantiate<GuardObject>("guards/guard"));
    Sides.Friends.back()->InitializeStats(100, 0);
    return *Sides.Friends.back();
  }

  // The order of these members matters: AddGuard uses Sides, and Sides comes from Project. The
  // constructor's body sets the totals after all three exist.
  test::TestProject Project;
  FakeProgress& Sides = Project.Provide<FakeProgress, IBattleProgress>();
  GuardObject& Guard = AddGuard();
};

TEST_F(GuardObjectTest, ABurstCountsOnceButAnEqualHitOfALaterTurnCountsAgain) {
  const Action hit = Step({.Health = -30});
  // Three equal calls make one burst: 100 - 30 = 70, not 10.
  for (const bool last : {false, false, true}) Guard.Defend(hit, last, false);
  EXPECT_EQ(Guard.Health, 70);

  ++Sides.Turns;
  Guard.Defend(hit, true, false);
  EXPECT_EQ(Guard.Health, 40);
  EXPECT_EQ(Sides.PlayerCurrentHealth, 140);
}

TEST_F(GuardObjectTest, AKillingBurstShowsNoMoreThanTheHealthLeftAndKillsOnceOnItsLastHit) {
  const test::Heard<BattleInterfaceData> screen(Project.Bus());
  const test::Heard<GuardDestroyedSignal> deaths(Project.Bus());
  const Action hit = Step({.Health = -250});

  Guard.Defend(hit, false, true);
  EXPECT_TRUE(deaths.All.empty());
  Guard.Defend(hit, true, true);
  Guard.Die();

  EXPECT_EQ(deaths.All.size(), 1u);
  // The guard's own health goes below zero, 100 - 250 = -150, while the damage shown stops at the
  // 100 it had. The side's total stops at 0 instead of 200 - 250.
  EXPECT_EQ(Guard.Health, -150);
  ASSERT_EQ(screen.All.size(), 1u);
  EXPECT_EQ(screen.All[0].Damage, -100);
  EXPECT_EQ(screen.All[0].PlayerHealth, 0);
}

TEST_F(GuardObjectTest, ChargeAndTheTotalOfTheStepsSideStayWithinBounds) {
  // The step's team picks the total, even on a friendly guard: 190 + 50 is held at 200.
  Guard.UpdateStats(Step({.Kelmar = 500, .Health = 50}, 1));
  EXPECT_EQ(Guard.Kelmar, 300);
  EXPECT_EQ(Sides.OpponentCurrentHealth, 200);
  Guard.UpdateStats(Step({.Kelmar = -400}));
  EXPECT_EQ(Guard.Kelmar, 0);
}

TEST_F(GuardObjectTest, AMagnetTakesTheDamageThatWasDiverted) {
  GuardObject& magnet = AddGuard();
  const test::Heard<BattleCombatTextSignal> texts(Project.Bus());
  // The magnet's loss comes from this sequence and not from the hit of 12: 100 - 18.6 = 81.4.
  Sides.Sequence.Actions = {Step({.Health = 18.6}, 0, 0, ActionIDs::DamageSink_Divert),
                            Step({.Health = -18.6}, 0, 1, ActionIDs::DamageSink_Applied)};

  Guard.Defend(Step({.Health = -12}), true, false);

  EXPECT_FLOAT_EQ(magnet.Health, 81.4f);
  ASSERT_EQ(texts.All.size(), 1u);
  EXPECT_EQ(texts.All[0].SourceGuardObject, &magnet);
  EXPECT_THAT(texts.All[0].CombatText, testing::HasSubstr("18"));
}

TEST_F(GuardObjectTest, TheDefendingSideWearsTheRivalPaintworkOfItsModelUntilItIsCleanedUp) {
  const auto guard = engine::Instantiate<GuardObject>("guards/guard");
  guard->Assemble({.ModelID = "guard_sentinel", .Levels = {{}}});
  // Its armour changes colour, and its marks stay its own.
  std::set<uint32_t> repainted;
  std::set<uint32_t> kept;
  for (const auto& mesh : guard->Renderer->GetModel()->Meshes) {
    // The loop below indexes both lists by vertex, so they must be equally long.
    ASSERT_EQ(mesh->PaintworkTints.size(), mesh->Vertices.size());
    for (size_t vertex = 0; vertex < mesh->Vertices.size(); ++vertex) {
      const auto own = std::bit_cast<uint32_t>(mesh->Vertices[vertex].Tint);
      (own == std::bit_cast<uint32_t>(mesh->PaintworkTints[vertex]) ? kept : repainted).insert(own);
    }
  }
  EXPECT_FALSE(repainted.empty());
  EXPECT_FALSE(kept.empty());

  guard->SetTeam(TakingTeam::Friendly);
  EXPECT_FALSE(guard->Renderer->WearsSecondPaintwork());
  guard->SetTeam(TakingTeam::Enemy);
  EXPECT_TRUE(guard->Renderer->WearsSecondPaintwork());
  guard->Cleanup(nullptr);
  EXPECT_FALSE(guard->Renderer->WearsSecondPaintwork());
}

}  // namespace
}  // namespace corvane::battle
