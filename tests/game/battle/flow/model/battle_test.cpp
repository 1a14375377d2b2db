/*
 * Checks the battle model from the wire inwards: one recorded server answer is parsed, its turn is
 * searched for single steps and split into phases, and an outcome is made from it. Record()
 * supplies that battle to the tests that need one, while Challenge() supplies the two players. The
 * expected indexes, deltas and winners come from the Answer text, so a change there has to be
 * followed through the tests below.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/fields.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/flow/model/action_sequence.h"
#include "game/battle/flow/model/battle_responses.h"
#include "game/battle/flow/model/battle_turn_event_data.h"
#include "game/battle/flow/model/outcome_data.h"

namespace corvane::battle {
namespace {

using namespace ActionIdHelper;

// The first round has no turns, so the tests read round 1. Its steps repeat ids on purpose: 3 and
// 4 share 164, 5 and 6 share 165, so that a search has to choose between them. Team 1, the
// defender, wins.
constexpr std::string_view Answer =
    R"({"winningTeam":1,"battleId":"b1","battleJSON":{"_id":{"$oid":"o"},"battleId":"b1","winningTeam":1,
  "setupData":{"attackerGrid":1,"defenderGrid":2,"attackingSquad":{"units":[{},{}]},"defendingSquad":{"units":[{}]}},
  "rounds":[{"turns":[]},{"attackerUnitInfo":[{"unitIndex":1,"stats":{"kcharge":20,"maxKCharge":100}}],
    "turns":[{"takingTeam":1,"actions":[
      {"index":0,"actionData":{"actionID":201,"statsStructureDelta":{"kelmar":-100}}},
      {"index":1,"actionData":{"actionID":202,"targets":[{"teamIndex":0,"unitIndex":3,"row":1,"col":2}]}},
      {"index":2,"unitIndex":3,"actionData":{"actionID":203,"statsStructureDelta":{"health":-120,"shield":null,"crit":true}}},
      {"index":3,"unitIndex":3,"actionData":{"actionID":164}},
      {"index":4,"unitIndex":3,"actionData":{"actionID":164}},
      {"index":5,"actionData":{"actionID":165,"statsStructureDelta":{"health":-57.9}}},
      {"index":6,"actionData":{"actionID":165,"stateDetails":{"stateName":"damage_magnet","roundsLeft":2}}}]}]}]}})";

// Parses the text anew on each call, so a test may alter its record without touching another's.
Shared<BattleData> Record() {
  return FromJsonText<ConfirmBattleStartResponse>(Answer).BattleData;
}

TEST(BattleRecord, IsReadUnderItsWireNames) {
  const auto record = Record();
  EXPECT_EQ(record->Id->Value, "o");
  EXPECT_EQ(record->BattleSetUpData.DefenderGrid, 2);
  const Round& round = record->Rounds.at(1);
  EXPECT_EQ(round.AttackerUnitsInfo.at(0).Stats.KelmarCharge, 20);
  EXPECT_EQ(round.AttackerUnitsInfo.at(0).Stats.MaxKelmarCharge, 100);
  EXPECT_EQ(round.Turns.at(0).TakingTeam, TakingTeam::Enemy);
  // Written back, the shield that came as null is left out, and the health read as -120 goes out
  // as -120.0.
  EXPECT_EQ(ToJsonText(round.Turns[0].Actions.at(2).Data),
            R"({"actionID":203,"statsStructureDelta":{"health":-120.0,"crit":true}})");
  EXPECT_EQ(round.Turns[0].Actions.at(6).Data.StateDetails->RoundsLeft, 2);

  // Here x is the row and y the column, so x 2, y 5 means row 2, column 5.
  const auto tile = FromJsonText<TileInfo>(R"({"x":2,"y":5})");
  EXPECT_EQ(std::pair(tile.Row, tile.Col), std::pair(2, 5));
  // A key spelled like the C++ field is passed over, and the id stays empty.
  EXPECT_FALSE(FromJsonText<ReservationData>(R"({"ChallengeId":3})").ChallengeId);
}

TEST(BattleSummary, ShowsLocalTimesAndNamesWithoutNumbers) {
  const auto summary =
      FromJsonText<BattleSummary>(R"({"createdAt":1000,"attacker":{"name":"Alpha#1234"},"defender":{"name":"#12"}})");
  // 1000 ms plus the clock's offset of one hour, 3,600,000 ms, gives 3,601,000.
  EXPECT_EQ(summary.CreatedAt(SimulatedClock(Instant(), std::chrono::hours(1))), FromUnixMilliseconds(3'601'000));
  EXPECT_EQ(summary.Attacker.NameWithoutNumber(), "Alpha");
  // Nothing stands before the mark, so the name is kept whole instead of becoming empty.
  EXPECT_EQ(summary.Defender.NameWithoutNumber(), "#12");
}

TEST(ActionIdHelper, SortsTheIds) {
  // Tries each number from -1 to 999, named in the enum or not, so adding an id to a group or
  // dropping one changes its count.
  const auto count = [](auto matches) {
    int found = 0;
    for (int id = -1; id < 1000; ++id) found += matches(static_cast<ActionIDs>(id));
    return found;
  };
  EXPECT_EQ(count(IsPreAttack), 51);
  EXPECT_EQ(count(IsAttack), 53);
  EXPECT_EQ(count(IsDefend), 54);
  EXPECT_EQ(count(IsApplyState), 16);
  EXPECT_EQ(count(IsSkipApplyState), 15);
  EXPECT_EQ(count(IsDefendAgainstSpecialAttack), 16);
  // The groups overlap: one id may count as both attack and defence.
  EXPECT_TRUE(IsAttack(ActionIDs{66}) && IsDefend(ActionIDs{66}));
  EXPECT_FALSE(IsDefend(ActionIDs{180}) || IsSkipApplyState(ActionIDs{200}));
  for (const auto& [id, level] : {std::pair(17, 0), {22, 1}, {25, 2}, {999, 0}})
    EXPECT_EQ(SpecialAttackLevel(ActionIDs{id}), level) << id;
}

TEST(ActionSequence, FindsTheStepsOfATurn) {
  // Copied, because the record is a temporary that ends with this statement, and a reference into
  // it would dangle.
  const Turn turn = Record()->Rounds[1].Turns[0];
  const ActionSequence sequence{.Actions = turn.Actions};
  EXPECT_EQ(sequence.GetAttackAction().value().Index, 1);
  // Steps 3 and 4 both divert for unit 3; the later one is the answer.
  EXPECT_EQ(sequence.GetDamageSinkDivert(3).value().Index, 4);
  // The record holds -57.9, which matches -57 because the fraction is cut off; rounding would give
  // -58. Step 6 has the same id but no health.
  EXPECT_EQ(sequence.GetDamageSinkApplied(-57).value().Index, 5);
  EXPECT_FALSE(sequence.GetDamageSinkDivert(0));
  EXPECT_FALSE(sequence.GetDestroyAction());

  const auto phases = BattleTurnEventData::CreateFromTurn(turn);
  EXPECT_EQ(phases.GetByTurnPhase(TurnPhaseType::PreAttack).value().StatsDelta->KelmarValue, -100);
  EXPECT_EQ(phases.GetByTurnPhase(TurnPhaseType::Attack).value().TargetEntities.at(0).UnitIndex, 3);
  EXPECT_TRUE(phases.GetByTurnPhase(TurnPhaseType::Defend).value().StatsDelta->IsCrit);
  // The damage sink steps after the defence do not make a PostAttack phase.
  EXPECT_FALSE(phases.GetByTurnPhase(TurnPhaseType::PostAttack));
  EXPECT_FALSE(phases.GetByTurnPhase(TurnPhaseType::Start));
}

Shared<ChallengeData> Challenge(bool isTutorial = false) {
  return Share(ChallengeData{
      .Attacker = {.PlayerId = "me"}, .Defender = {.PlayerId = "foe", .Rank = 4}, .IsTutorial = isTutorial});
}

TEST(OutcomeData, KindTableAndStarsFollowTheReservation) {
  // Handed to every case, yet only the quest's outcome shows its 2 stars.
  const auto questAward = FromJsonText<Shared<quests::QuestStarsAwarded>>(R"({"stars":2})");
  struct Case {
    ReservationData Reservation;
    bool IsTutorial;
    const char* Player;
    const char* Defender;
    const char* Table;
    int Stars;
  };
  // Some rows set several flags to fix which one wins: tutorial before quest, and quest before
  // calendar. A blank player id matches neither side and still gets the arena attacker's outcome,
  // while the defender's id gives PlayerData, with 3 stars although that player lost.
  const Case cases[] = {
      {{.IsQuestChallenge = true}, true, "me", "TutorialData", "", 3},
      {{.IsQuestChallenge = true, .IsCalendarChallenge = true}, false, "me", "PibsQuestData", "battle", 2},
      {{.IsCalendarChallenge = true, .CalendarChallengeTable = "t", .PreviousStars = 1},
       false,
       "me",
       "CalendarChallengeData",
       "t",
       1},
      {{.ChallengeId = 5}, false, "me", "PibsChallengeData", "dailyChallenge", 0},
      {{}, false, " ", "ArenaData", "arena", 3},
      {{}, false, "foe", "PlayerData", "", 3},
  };
  const auto won = Record();
  // The recorded winner is the defender, and these star counts are for a battle that the attacker
  // won.
  won->WinningTeam = BattleData::AttackingTeam;
  for (const Case& c : cases) {
    const auto outcome = OutcomeData::Create(Share(c.Reservation), Challenge(c.IsTutorial), won, c.Player, questAward);
    EXPECT_EQ(outcome->Defender->Type(), c.Defender);
    EXPECT_EQ(outcome->Table, c.Table) << c.Defender;
    EXPECT_EQ(outcome->Stars, c.Stars) << c.Defender;
  }
}

// With no reservation the outcome falls back to the arena and makes a reservation of its own,
// whose id is the battle's. The guard count of 2 is the attacking squad's units in the record, and
// the rank of 4 comes from the challenge.
TEST(OutcomeData, ALostArenaBattleWithoutAReservation) {
  const auto outcome = OutcomeData::Create(nullptr, Challenge(), Record(), "me", nullptr);
  EXPECT_TRUE(outcome.As<OutcomeDataArenaAttacker>());
  EXPECT_FALSE(outcome->IsPibs());
  EXPECT_EQ(outcome->Reservation->ReservationID, "b1");
  EXPECT_EQ(outcome->Stars, 0);
  EXPECT_EQ(outcome->Challenger->GuardCount, 2);
  EXPECT_TRUE(outcome->Defender->Won);
  EXPECT_EQ(outcome->GetBattleSummary().WinningPlayerID, "foe");
  EXPECT_EQ(outcome->GetBattleSummary().Defender.RankBefore, 4);
}

}  // namespace
}  // namespace corvane::battle
