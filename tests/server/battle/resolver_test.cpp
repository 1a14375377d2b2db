/*
 * Lets the battle resolver fight many seeded battles and checks the records it leaves. Lineups are
 * built from plain recruits or drawn at random from a seed, so a failing battle can be repeated. A
 * ledger starts from the first round's units, applies the recorded deltas turn by turn and
 * compares its totals with what the record states at the next round and at the end. Smaller tests
 * pin down the turn order, the choice of target, the balance between squads and the round limit.
 */
#include "server/battle/resolver.h"

#include <gmock/gmock.h>

#include "core/codec.h"
#include "core/random.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/items/model/special_attacks.h"
#include "platform/folders.h"
#include "server/battle/lineup.h"
#include "server/frame/content.h"

namespace corvane::server {
namespace {

using battle::ActionIDs;
using battle::BattleData;
namespace ActionIdHelper = battle::ActionIdHelper;

const std::vector<SpecialAttack>& AllSpecials() {
  // Built on the first call and kept for the rest of the run, so the content is read once and the
  // returned reference stays valid.
  static const auto specials = [] {
    const Content content(platform::PackagedDataFolder() / "baked/collections");
    std::vector<SpecialAttack> all;
    for (const auto& definition : content.All<items::SpecialAttacks>("SpecialAttacks"))
      all.push_back(SpecialAttackOf(definition.SpecialAttackID, content));
    return all;
  }();
  return specials;
}

// Strength scales health, defense and both kinds of damage, but not speed or the chance to hit. At
// 1.4, health is 770 instead of 550.
Fighter Recruit(Cell place, float strength = 1) {
  Fighter fighter{place};
  fighter.Stats.Health = 550 * strength;
  fighter.Stats.Defense = 25 * strength;
  fighter.Stats.Kinetic = fighter.Stats.Energy = 70 * strength;
  fighter.Stats.Speed = 100;
  fighter.Stats.HitChance = 95;
  return fighter;
}

Lineup RandomLineup(Random& random, int size, float strength = 1) {
  // Shuffling the nine tiles and taking them from the front gives each fighter a different cell.
  // The size must therefore not exceed nine, or the loop would read past the end.
  std::vector<int> tiles{0, 1, 2, 3, 4, 5, 6, 7, 8};
  random.Shuffle(tiles);
  Lineup lineup;
  for (int i = 0; i < size; ++i) {
    Fighter& fighter =
        lineup.emplace_back(Recruit({tiles[i] % GridSize, tiles[i] / GridSize}, strength * random.Range(0.8f, 1.2f)));
    const SpecialAttack& special = fighter.Specials.emplace_back(random.Pick(AllSpecials()));
    fighter.Stats.Speed = static_cast<float>(random.Range(95, 105));
    // One draw sets both values to between 0.3 and 0.6 of the special's cost, so the special
    // cannot be paid for at once.
    fighter.Stats.Kcharge = fighter.Stats.Kelmar = special.Cost * random.Range(0.3f, 0.6f);
    fighter.Stats.EvadeChance = fighter.Stats.CritChance = fighter.Stats.CounterChance = 10;
    fighter.Stats.CritModifier = fighter.Stats.CounterModifier = 40;
  }
  return lineup;
}

/// Follows a record by its deltas alone, as the replay does, and checks each step on the way.
class Ledger {
 public:
  // Copies the units, attackers at index 0 and defenders at 1; the team numbers in the actions are
  // used as this index.
  explicit Ledger(const battle::Round& first) : _sides{first.AttackerUnitsInfo, first.DefenderUnitsInfo} {}

  void Play(const battle::Turn& turn) {
    ASSERT_GT(Of(static_cast<int>(turn.TakingTeam), turn.UnitIndex).Health, 0) << "a destroyed guard acts";
    int attacks = 0;
    for (const battle::Action& action : turn.Actions) {
      attacks += !action.Data.Targets.empty();
      for (const battle::Target& target : action.Data.Targets) {
        // A negative team index names no unit and is skipped, as looking it up would throw.
        if (target.TeamIndex >= 0) EXPECT_GT(Of(target.TeamIndex, target.UnitIndex).Health, 0) << "a wreck is aimed at";
      }
      // Applied after the targets are checked, so a target that this very action destroys still
      // counts as standing.
      Apply(action);
    }
    // A guard that survives its turn has made exactly one attack; one that was destroyed during
    // its turn has made none.
    EXPECT_EQ(attacks, Of(static_cast<int>(turn.TakingTeam), turn.UnitIndex).Health > 0 ? 1 : 0);
    // Deaths and their Destroyed actions must cancel out within the turn. Resetting the count
    // keeps one mismatch from failing all later turns too.
    EXPECT_EQ(std::exchange(_unannouncedDeaths, 0), 0);
  }

  void ExpectEqual(int team, const std::vector<battle::UnitInfo>& infos) {
    for (const battle::UnitInfo& info : infos) {
      const battle::Stats& stats = Of(team, info.UnitIndex);
      EXPECT_EQ(std::tuple(stats.Health, stats.MaxHealth, stats.Kelmar),
                std::tuple(info.Stats.Health, info.Stats.MaxHealth, info.Stats.Kelmar));
    }
  }

 private:
  battle::Stats& Of(int team, int unit) { return _sides.at(team).at(unit).Stats; }

  void Apply(const battle::Action& action) {
    // Counted before the early return below, because a Destroyed action may come without a delta.
    _unannouncedDeaths -= action.Data.Id == ActionIDs::Destroyed;
    const auto& delta = action.Data.StatsStructureDelta;
    // The delta of a DamageSink_Divert is left out of the totals; adding it would make them differ
    // from the next round's units.
    if (!delta || action.Data.Id == ActionIDs::DamageSink_Divert) return;

    battle::Stats& stats = Of(action.TeamIndex, action.UnitIndex);
    // A field that is missing from the delta means no change and counts as 0.
    stats.Health += delta->Health.value_or(0);
    stats.MaxHealth += delta->MaxHealth.value_or(0);
    stats.Kelmar += delta->Kelmar.value_or(0);
    // Health that a delta leaves at exactly 0 is a death, which a Destroyed action in the same
    // turn has to match.
    _unannouncedDeaths += stats.Health == 0;
    EXPECT_TRUE(stats.Health >= 0 && stats.Health <= stats.MaxHealth && stats.Kelmar >= 0 && stats.Kelmar <= MaxCharge);
  }

  std::array<std::vector<battle::UnitInfo>, 2> _sides;
  int _unannouncedDeaths = 0;
};

TEST(ResolverTest, EveryRecordAddsUpAndTogetherTheyUseEverySpecialAttack) {
  std::set<ActionIDs> used;
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    // Adds the seed to any failure message, so the battle can be run again alone.
    SCOPED_TRACE(seed);
    Random random(seed);
    const BattleData record =
        ResolveBattle(RandomLineup(random, random.Range(1, 7)), RandomLineup(random, random.Range(1, 7)), seed);

    Ledger ledger(record.Rounds.at(0));
    for (const battle::Round& round : record.Rounds) {
      // Compared before the turns are played: the units stated for this round must equal the
      // totals carried over from the rounds before.
      ledger.ExpectEqual(0, round.AttackerUnitsInfo);
      ledger.ExpectEqual(1, round.DefenderUnitsInfo);
      ASSERT_FALSE(round.Turns.empty());
      for (const battle::Turn& turn : round.Turns) {
        ledger.Play(turn);
        for (const battle::Action& action : turn.Actions) used.insert(action.Data.Id);
      }
    }
    const auto& end = record.OperationData->SquadDetails;
    // The last round has no successor to compare with, so its result is checked against the
    // closing squad details.
    ledger.ExpectEqual(0, end.Attacker.UnitDetails);
    ledger.ExpectEqual(1, end.Defender.UnitDetails);
    // Holds in both directions: the attackers win exactly when no defender is left, so a battle
    // that runs out of rounds goes to the defenders.
    EXPECT_EQ(record.WinningTeam == BattleData::AttackingTeam, end.Defender.ActiveUnits == 0);
  }

  ASSERT_EQ(AllSpecials().size(), 36u);
  for (const SpecialAttack& special : AllSpecials()) {
    // The attack and the effect of each special must turn up somewhere in the 300 battles. A
    // change to the random draws can thus fail here although the resolver is right.
    EXPECT_TRUE(used.contains(special.Attack) && used.contains(special.Effect)) << static_cast<int>(special.Attack);
    EXPECT_TRUE(ActionIdHelper::IsAttack(special.Attack) && ActionIdHelper::IsPreAttack(special.Consume));
  }
  EXPECT_THAT(used, testing::IsSupersetOf({ActionIDs::Dodge, ActionIDs::DamageSink_Applied, ActionIDs::StateKept,
                                           ActionIDs::StateLifted}));
}

TEST(ResolverTest, TheSeedAloneDecides) {
  Random random(1);
  const Lineup attackers = RandomLineup(random, 4);
  const Lineup defenders = RandomLineup(random, 4);
  // Both lineups stay the same between the calls, so a difference in the text can come from the
  // seed alone.
  const auto text = [&](std::uint64_t seed) { return ToJsonText(ResolveBattle(attackers, defenders, seed)); };
  EXPECT_EQ(text(7), text(7));
  EXPECT_NE(text(7), text(8));
}

TEST(ResolverTest, AClearlyStrongerSquadNearlyAlwaysWinsAndEqualOnesFightBriefly) {
  int wins = 0;
  std::size_t rounds = 0;
  for (std::uint64_t seed = 0; seed < 100; ++seed) {
    Random random(seed);
    // Each fighter also has a factor of 0.8 to 1.2, so the stronger side ranges from 1.12 to 1.68
    // and can overlap with the weaker one. That is why 97 wins out of 100 are enough.
    wins += ResolveBattle(RandomLineup(random, 4, 1.4f), RandomLineup(random, 4), seed).WinningTeam ==
            BattleData::AttackingTeam;
    rounds += ResolveBattle(RandomLineup(random, 4), RandomLineup(random, 4), seed).Rounds.size();
  }
  EXPECT_GE(wins, 97);
  // Evenly matched squads should need more than three and fewer than seven rounds on average.
  EXPECT_THAT(rounds / 100.0, testing::AllOf(testing::Gt(3), testing::Lt(7)));
}

TEST(ResolverTest, TheFrontOfTheNearestRowIsShotFirstAndTheDefenderWinsTies) {
  // The recruits all have the same speed, so the order of turns comes from their places and the
  // tie rule alone.
  const BattleData record = ResolveBattle({Recruit({2, 0})}, {Recruit({0, 1}), Recruit({2, 2}), Recruit({2, 0})}, 1);
  const auto& turns = record.Rounds.at(0).Turns;
  std::vector<std::pair<int, int>> order;
  order.reserve(turns.size());
  for (const battle::Turn& turn : turns) order.emplace_back(static_cast<int>(turn.TakingTeam), turn.UnitIndex);
  // The pairs are team and unit. Defender 2 and the attacker stand on the same cell, {2, 0}, and
  // the defender goes first; the defenders farther back follow.
  EXPECT_THAT(order, testing::ElementsAre(std::pair(1, 2), std::pair(0, 0), std::pair(1, 0), std::pair(1, 1)));
  // Turn 1 is the attacker's, and it aims at defender 2, although that one is last in the lineup.
  EXPECT_EQ(turns.at(1).Actions.at(0).Data.Targets.at(0).UnitIndex, 2);
}

TEST(ResolverTest, AStalemateEndsAtTheRoundLimitForTheDefender) {
  Fighter wall = Recruit({0, 0});
  // A million health is far more than attacks of strength 70 can wear down within the round limit.
  wall.Stats.Health = 1e6;
  const BattleData record = ResolveBattle({wall}, {wall}, 1);
  EXPECT_TRUE(record.MaxRoundsReached);
  EXPECT_EQ(record.Rounds.size(), std::size_t{MaxRounds});
  // Running out of rounds counts as a loss for the attacker, so there are no stars either.
  EXPECT_EQ(record.WinningTeam, BattleData::DefendingTeam);
  EXPECT_EQ(StarsOf(record), 0);
}

}  // namespace
}  // namespace corvane::server
