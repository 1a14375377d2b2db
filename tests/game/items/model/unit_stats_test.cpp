/*
 * Checks the stats, power and star rating of a unit, and the tiles that a pilot's restrictions
 * leave open. The unit tests build on two helpers: WholeUnit names the equipment by id, and
 * SmallCatalogue answers the lookups for those ids, so the expected numbers follow from its JSON.
 * The tile test needs neither and draws each restricted grid as text.
 */
#include "game/items/model/unit_stats.h"

#include <gtest/gtest.h>

#include "core/fields.h"
#include "game/crafting/model/item_level_details.h"
#include "game/guards/model/squad.h"
#include "game/items/model/pilot_tiles.h"

namespace corvane::items {
namespace {

class SmallCatalogue final : public IItemLookup {
 public:
  // An unknown id gives a default item instead of an error, which is how the test with id 77
  // reaches the case of a missing piece.
  GSItem FindItem(int itemId) const override {
    const auto found = std::ranges::find(_items, itemId, &GSItem::ItemID);
    return found != _items.end() ? *found : GSItem();
  }
  // The pointer leads into this object, so it must not outlive the catalogue. Other items than the
  // weapon have no level details.
  const crafting::ItemLevelDetails* FindLevelDetails(int itemId) const override {
    return itemId == 3 ? &_weaponLevels : nullptr;
  }

 private:
  // Ids 1 to 6 equal their categories, one for each slot. Item 1 has a second modifier of 9, large
  // enough to show at once if it were picked for the level 1 pilot.
  std::vector<GSItem> _items = FromJson<std::vector<GSItem>>(ParseJson(R"([
    {"itemID": 1, "categoryId": 1, "starRating": 2, "powerModifier": 0.1, "statsModifierIDs": [1, 9],
     "statsModifiers": [{"kinetic": 0.25}, {"kinetic": 9}]},
    {"itemID": 2, "categoryId": 2, "starRating": 4, "powerModifier": 0.2, "statsModifierIDs": [2],
     "statsModifiers": [{"kinetic": 0.5, "health": -0.25}]},
    {"itemID": 3, "categoryId": 3, "starRating": 3, "basePower": 100, "powerLevelIncrease": 0.5, "baseStatsID": 3,
     "baseStats": {"kinetic": 40}},
    {"itemID": 4, "categoryId": 4, "basePower": 50, "powerLevelIncrease": 0, "baseStatsID": 4, "baseStats": {"health": 200}},
    {"itemID": 5, "categoryId": 5, "basePower": 0, "powerLevelIncrease": 0, "baseStatsID": 5, "baseStats": {"speed": 7}},
    {"itemID": 6, "categoryId": 6, "basePower": 0, "powerLevelIncrease": 0, "baseStatsID": 6, "baseStats": {"kinetic": 4}},
    {"itemID": 9, "categoryId": 9, "baseStats": {"health": 1}}])"));
  crafting::ItemLevelDetails _weaponLevels = FromJson<crafting::ItemLevelDetails>(
      ParseJson(R"({"increasePerLevel": {"stats": {"kinetic": 0.25}}, "specialIncreaseGap": 5})"));
};

// The pieces stand in the order of the unit's fields, so 2 comes before 1. Other pieces than the
// weapon are at level 1; an empty weaponLevel leaves the weapon without a level.
guards::Unit WholeUnit(int index, std::optional<int> weaponLevel) {
  const auto piece = [](int id, std::optional<int> level = 1) { return ItemData{.Id = id, .Level = level}; };
  return {index, piece(2), piece(1), piece(3, weaponLevel), piece(4), piece(5), piece(6)};
}

TEST(UnitStats, ModifiersRaiseTheSumOfTheLevelledEquipment) {
  const SmallCatalogue catalogue;
  auto unit = WholeUnit(0, 3);
  const ItemStats stats = UnitStats(unit, catalogue).value();
  // Two steps above level 1 raise the weapon to 40 * (1 + 2 * 0.25) = 60, item 6 adds 4, and the
  // modifiers are summed before they multiply: 64 * (1 + 0.25 + 0.5) = 112.
  EXPECT_EQ(stats.Kinetic, (40 * 1.5F + 4) * 1.75F);
  EXPECT_EQ(stats.Health, 150);
  EXPECT_EQ(stats.Speed, 7);
  EXPECT_EQ(StatsOfItem(*unit.Weapon, catalogue).Kinetic, 60);
  EXPECT_EQ(StatsOfItem(*unit.Pilot, catalogue).Kinetic, 0.25F);
  // Item 9 has a health of 1 in the catalogue, yet gives empty stats.
  EXPECT_EQ(StatsOfItem({.Id = 9}, catalogue), ItemStats());

  // One piece that the catalogue does not know leaves the whole unit without stats, rather than
  // with a partial sum.
  unit.Core->Id = 77;
  EXPECT_FALSE(UnitStats(unit, catalogue));
  EXPECT_FALSE(UnitStats({}, catalogue));
}

TEST(UnitStats, PowerNeedsAllSixSlotsAndStarsAverageOverThem) {
  const SmallCatalogue catalogue;
  // Equipment power is summed and then raised by both modifiers: (100 + 50) * 1.3 = 195. At level
  // 3 the weapon gives 200, hence 325; without a level it gives nothing, hence 65.
  EXPECT_EQ(TotalPower(WholeUnit(0, 1), catalogue), 195);
  EXPECT_EQ(TotalPower(WholeUnit(0, 3), catalogue), 325);
  EXPECT_EQ(TotalPower(WholeUnit(0, std::nullopt), catalogue), 65);

  guards::Squad squad;
  for (const auto& unit : {WholeUnit(4, 1), WholeUnit(5, 2), WholeUnit(6, 2), WholeUnit(7, 9)})
    squad.Units.push_back(MakeShared<guards::Unit>(unit));
  // A reference to the unit inside the squad, so the reset below also changes what
  // HighestPowerUnitIndex sees. At level 9 this unit would otherwise win.
  guards::Unit& stripped = *squad.Units.back();
  stripped.Sensor.reset();
  EXPECT_EQ(TotalPower(stripped, catalogue), 0);
  // Units 5 and 6 tie at 260, and the first one wins. The result is the unit's own index, not its
  // position in the list.
  EXPECT_EQ(HighestPowerUnitIndex(squad, catalogue), 5);
  // The stars add up to 2 + 4 + 3 = 9. With false they are shared over six slots, 1.5; with true
  // over the five filled ones, 1.8.
  EXPECT_EQ(UnitStarRating(stripped, false, catalogue), 1.5F);
  EXPECT_EQ(UnitStarRating(stripped, true, catalogue), 1.8F);
}

TEST(PilotTiles, RestrictionsApplyInOrder) {
  const auto picture = [](battle::GridInfo grid, const std::vector<std::string>& restrictions) {
    std::string rows = "... ... ...";
    for (const auto& tile : RestrictGrid(std::move(grid), restrictions).Tiles) {
      // Each row takes three characters and a space, hence the factor 4: row 2, column 1 is
      // character 9.
      if (tile.IsValid.value()) rows[(static_cast<size_t>(tile.Row) * 4) + tile.Col] = 'x';
    }
    return rows;
  };
  // Later restrictions build on earlier ones: ALL at the end opens the whole grid, while FIRSTROW_
  // after ALL closes the first row again. LASTCOLUMN and LASTROW add up. An empty list opens
  // everything, and names are matched by case, so all opens nothing.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{{{}, "xxx xxx xxx"},
                                                                            {{"FIRSTROW_NOT", "ALL"}, "xxx xxx xxx"},
                                                                            {{"ALL", "FIRSTROW_"}, "... xxx xxx"},
                                                                            {{"FIRSTCOLUMN"}, ".x. .x. .x."},
                                                                            {{"LASTCOLUMN", "LASTROW"}, "..x ..x xxx"},
                                                                            {{"CORNERSONLY"}, "x.x ... x.x"},
                                                                            {{"INSIDEROW_NOT"}, "... xxx ..."},
                                                                            {{"all"}, "... ... ..."}};
  for (const auto& [restrictions, expected] : cases) EXPECT_EQ(picture(DefaultGrid(), restrictions), expected);

  auto blocked = DefaultGrid();
  // Index 4 is the middle tile of nine. ALL passes over a tile with an obstacle, but INSIDEROW
  // still opens it.
  blocked.Tiles[4].ObstacleID = 1;
  EXPECT_EQ(picture(blocked, {"ALL"}), "xxx x.x xxx");
  EXPECT_EQ(picture(blocked, {"INSIDEROW"}), "... xxx ...");
}

}  // namespace
}  // namespace corvane::items
