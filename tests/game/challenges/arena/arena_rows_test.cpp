/*
 * Checks the text helpers of the arena rows and the rank change that a past battle means for one
 * of its two players. The text tests call the helpers directly. The battle test builds a summary
 * from each row of a table and compares the outcome read from it.
 */
#include <gtest/gtest.h>

#include "game/battle/playback/summary/battle_summary_popup.h"
#include "game/ui/molecules/arena_position_label.h"

namespace corvane {
namespace {

using battle::RankOutcome;

TEST(ArenaRowsTest, RanksAndRatingsReadAsThePlayerExpects) {
  EXPECT_EQ(ui::RankText(0), " - ");
  EXPECT_EQ(ui::RankText(-3), " - ");
  // The largest int means no rank, as zero and negatives do, and must not be printed as a number.
  EXPECT_EQ(ui::RankText(2147483647), " - ");
  EXPECT_EQ(ui::RankText(1), "1");
  // A rating of 0.4 is raised to 1 before it is formatted.
  EXPECT_EQ(ui::RatingText(0.4f, Culture::Invariant()), "1.00");
  EXPECT_EQ(ui::RatingText(3.456f, Culture::Invariant()), "3.46");
  EXPECT_EQ(ui::RatingText(1.37f, Culture::ForLanguage("de")), "1,37");
  // The highest rank sets the width wherever it stands in the list: 120 needs three digits.
  EXPECT_EQ(ui::DigitsOfHighestRank({{.Rank = 7}, {.Rank = 120}, {.Rank = 9}}), 3);
  EXPECT_EQ(ui::DigitsOfHighestRank({}), 1);
}

struct RankCase {
  const char* Name;
  const char* Winner;
  int AttackerRank;
  int DefenderRank;
  const char* Player;
  RankOutcome::Kind Marker;
  // Old rank minus new rank, as a lower number is better: 40 to 12 gives 28, 12 to 40 gives -28.
  int Difference;
  int NewRank;
};

TEST(ArenaRowsTest, APastBattleShowsWhatItDidToThePlayersRank) {
  const RankCase cases[] = {
      {"won an attack on a better rank", "att", 40, 12, "att", RankOutcome::Kind::Gain, 28, 12},
      {"won an attack on a worse rank", "att", 12, 40, "att", RankOutcome::Kind::Neutral, 0, 12},
      {"lost an attack", "def", 40, 12, "att", RankOutcome::Kind::Neutral, 0, 40},
      {"held the place", "def", 40, 12, "def", RankOutcome::Kind::Neutral, 0, 12},
      {"lost the place", "att", 40, 12, "def", RankOutcome::Kind::Loss, -28, 40},
      {"lost to a better rank", "att", 12, 40, "def", RankOutcome::Kind::Neutral, 0, 40},
  };
  for (const RankCase& test : cases) {
    const battle::BattleSummary battle{.WinningPlayerID = test.Winner,
                                       .Attacker = {.PlayerID = "att", .RankBefore = test.AttackerRank},
                                       .Defender = {.PlayerID = "def", .RankBefore = test.DefenderRank}};
    const RankOutcome outcome = battle::RankOutcomeOf(battle, test.Player);
    EXPECT_EQ(outcome.Marker, test.Marker) << test.Name;
    EXPECT_EQ(outcome.Difference, test.Difference) << test.Name;
    EXPECT_EQ(outcome.NewRank, test.NewRank) << test.Name;
  }
}

}  // namespace
}  // namespace corvane
