/*
 * Checks where units may stand on the formation grid and in which order they act. The fixture's
 * Add registers a unit with its stored tile and its pilot's allowed tiles, and may already take
 * it, or another unit, off the grid; Place then moves units under the same rules. Units are shared
 * with the placement, so the tests read the results from the units themselves.
 */
#include "game/battle/flow/model/placement.h"

#include <gtest/gtest.h>

#include "game/battle/flow/model/initiative.h"
#include "game/items/model/pilot_tiles.h"

namespace corvane::battle {
namespace {

using guards::Location;
using guards::Unit;
using Result = Placement::Result;

// All three lie in row 1, and of them LASTCOLUMN allows only Back.
constexpr Location Front{.Row = 1, .Column = 0};
constexpr Location Middle{.Row = 1, .Column = 1};
constexpr Location Back{.Row = 1, .Column = 2};

// Without a location the unit has no entry in Locations, which is what makes it unplaced.
Shared<Unit> UnitAt(std::optional<Location> location) {
  const auto unit = MakeShared<Unit>();
  if (location) unit->Locations.insert_or_assign(0, *location);
  return unit;
}

struct PlacementTest : testing::Test {
  Shared<Unit> Add(std::optional<Location> stored, std::string tiles = "ALL") {
    const Shared<Unit> unit = UnitAt(stored);
    placement.Add(unit, items::RestrictGrid(items::DefaultGrid(), std::vector{tiles}).Tiles);
    return unit;
  }

  // At most two units may stand on the grid at once.
  Placement placement{2};
};

TEST_F(PlacementTest, StoredTilesAreKeptOnlyWhereTheRulesAllow) {
  EXPECT_FALSE(Add(Front, "LASTCOLUMN")->IsPlaced()) << "forbidden to its pilot";
  EXPECT_FALSE(Add(Location{.Row = 7, .Column = -1})->IsPlaced()) << "outside the grid";
  const auto first = Add(Front);
  const auto second = Add(Front);
  EXPECT_TRUE(second->IsPlaced()) << "a later unit on a taken tile takes it";
  EXPECT_FALSE(first->IsPlaced()) << "and the one that stood there leaves the grid";
  // Refused units do not count towards the limit, and first has given up its tile, so this is the
  // second unit standing and the next would be a third.
  EXPECT_TRUE(Add(Middle)->IsPlaced());
  EXPECT_FALSE(Add(Back)->IsPlaced()) << "one more than the limit";
  EXPECT_EQ(placement.Occupant(Front), second);
}

TEST_F(PlacementTest, EachUnitKeepsItsOwnPilotsTiles) {
  const auto anywhere = Add(std::nullopt);
  const auto sniper = Add(Back, "LASTCOLUMN");
  EXPECT_EQ(placement.Place(anywhere, Front), Result::Placed);
  EXPECT_EQ(placement.Place(sniper, Middle), Result::Refused);
  EXPECT_EQ(LocationOf(*sniper), Back);

  // Moving onto a held tile is a swap, so both units must be allowed where they would end up; when
  // one is not, neither moves.
  EXPECT_EQ(placement.Place(anywhere, Back), Result::Refused) << "the sniper cannot take the front";
  EXPECT_EQ(LocationOf(*anywhere), Front);
  EXPECT_EQ(LocationOf(*sniper), Back);
}

TEST_F(PlacementTest, AFullSquadStillMovesSwapsAndSubstitutes) {
  const auto first = Add(Front);
  const auto second = Add(Middle);
  const auto reserve = Add(std::nullopt);
  // Back is empty, so the reserve would be a third unit.
  EXPECT_EQ(placement.Place(reserve, Back), Result::OverLimit);
  EXPECT_EQ(placement.Place(first, Back), Result::Placed);
  EXPECT_EQ(placement.Place(first, Middle), Result::Placed);
  EXPECT_EQ(LocationOf(*second), Back);

  // The reserve has no tile to give in exchange, so second leaves the grid and the count stays at
  // two.
  EXPECT_EQ(placement.Place(reserve, Back), Result::Placed);
  EXPECT_FALSE(second->IsPlaced());
}

TEST_F(PlacementTest, NobodyStandsOnAnObstacle) {
  const Shared<Unit> unit = UnitAt(std::nullopt);
  // The tile is valid, so the obstacle alone causes the refusal.
  placement.Add(unit, {{.Col = 0, .Row = 1, .IsValid = true, .ObstacleID = 4}});
  EXPECT_EQ(placement.Place(unit, Front), Result::Refused);
}

TEST_F(PlacementTest, MovingBackIsNoChange) {
  const auto unit = Add(Front);
  placement.Place(unit, Back);
  EXPECT_TRUE(placement.IsModified());
  // The layout is compared with the saved one, not flagged on each move, so returning to Front
  // clears the change.
  placement.Place(unit, Front);
  EXPECT_FALSE(placement.IsModified());

  // Static and given only the unit, yet the placement notices, as it looks at the unit's own
  // location.
  Placement::TakeOff(*unit);
  EXPECT_TRUE(placement.IsModified());
  placement.MarkSaved();
  EXPECT_FALSE(placement.IsModified());
}

TEST(InitiativeTest, OrdersBySpeedThenColumnThenRowThenTheOpponentFirst) {
  // The fastest comes first despite its column 2; at speed 50, column 0 precedes column 1, then
  // row 0 precedes row 1, and on equal tiles the opponent's unit, marked false, goes first.
  const std::vector<InitiativePanelUnit> expected{{UnitAt(Back), true, 60},
                                                  {UnitAt(Location{.Row = 2, .Column = 0}), true, 50},
                                                  {UnitAt(Location{.Row = 0, .Column = 1}), true, 50},
                                                  {UnitAt(Middle), false, 50},
                                                  {UnitAt(Middle), true, 50}};
  // Starts reversed, so a sort that did nothing would fail.
  std::vector<InitiativePanelUnit> order(expected.rbegin(), expected.rend());
  SortByInitiative(order);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i].Unit, expected[i].Unit) << i;
}

TEST(InitiativeTest, OnlyTheActorsOwnFallCostsItsCard) {
  Turn turn{.TakingTeam = TakingTeam::Enemy, .UnitIndex = 2};
  // Same unit index as the actor but on team 0, while the enemy is team 1: another guard fell.
  turn.Actions = {{.TeamIndex = 0, .UnitIndex = 2, .Data = {.Id = ActionIDs::Destroyed}}};
  EXPECT_FALSE(IsActorDestroyed(turn));
  turn.Actions.front().TeamIndex = 1;
  EXPECT_TRUE(IsActorDestroyed(turn));
}

}  // namespace
}  // namespace corvane::battle
