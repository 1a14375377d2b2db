/*
 * Checks how often the total power panel asks for unit stats. A wrapper around the container's
 * stat service is handed to the panel, so the figures stay real while calls to CalculateUnitsStats
 * are counted. The test reads the running count after every selection, less what the first showing
 * of the unit had cost, so the expected numbers add up over the whole test.
 */
#include "game/ui/molecules/total_power_stats_panel.h"

#include "equipment_fixture.h"
#include "game/items/stat_service.h"

namespace corvane::guards {
namespace {

using items::ItemData;

/// The game's stat service, counting the unit stats that it is asked for.
struct CountingStats final : Object, items::IStatService {
  explicit CountingStats(items::IStatService& stats) : Stats(stats) {}

  std::string GetStatName(const std::string& id) override { return Stats.GetStatName(id); }
  std::string GetStatDescription(const std::string& id) override { return Stats.GetStatDescription(id); }
  std::string GetStatTooltip(const std::string& id) override { return Stats.GetStatTooltip(id); }
  void CalculateUnitsStats(std::vector<Shared<Unit>> units, Callback<void(const UnitsStats&)> done) override {
    // Counted before forwarding, so a request counts even if its answer comes later.
    ++Requests;
    Stats.CalculateUnitsStats(std::move(units), std::move(done));
  }
  items::ItemStats GetItemStats(const ItemData& item) override { return Stats.GetItemStats(item); }
  float CalculateUnitStarRating(const Shared<Unit>& unit, bool isPibs) override {
    return Stats.CalculateUnitStarRating(unit, isPibs);
  }
  int CalculateTotalPower(const Shared<Unit>& unit) override { return Stats.CalculateTotalPower(unit); }
  int GetHighestPowerUnitIndex(const Shared<Squad>& squad) override { return Stats.GetHighestPowerUnitIndex(squad); }
  std::vector<items::StatData> ListStats(const items::ItemStats& stats, bool includeAll) override {
    return Stats.ListStats(stats, includeAll);
  }
  std::vector<items::StatData> CompareStats(const items::ItemStats& left, const items::ItemStats& right,
                                            items::StatComparison how) override {
    return Stats.CompareStats(left, right, how);
  }

  // Held by reference, so the wrapped service must outlive this wrapper.
  items::IStatService& Stats;
  int Requests = 0;
};

struct TotalPowerTest : test::EquipmentFixture {};

// Choosing the item already compared asks for no stats; another item, or the same one for a unit shown anew, does.
TEST_F(TotalPowerTest, TheItemAlreadyComparedAsksForNoStatsAgain) {
  CountingStats stats(Get<items::IStatService>());
  const auto panel =
      engine::Instantiate<ui::TotalPowerStatsPanel>("guards/total_power", Canvas, {.InjectFrom = *container});
  panel->Construct(Ref<items::IStatService>(stats));
  auto unit = MakeShared<Unit>();
  unit->Pilot = ItemData{.Id = Pilot, .Unlocked = true};
  unit->Guard = ItemData{.Id = Guard, .Unlocked = true};
  unit->Weapon = ItemData{.Id = Weapon, .Level = 1, .EquipmentId = "w"};
  panel->SetData(unit);
  // Showing the unit may ask for stats too; taking the count here makes the selections below start
  // from zero.
  const int shown = stats.Requests;

  const ItemData fine{.Id = FineWeapon, .Level = 1, .EquipmentId = "f"};
  const ItemData other{.Id = Weapon, .Level = 3, .EquipmentId = "o"};
  // Each selection asks for the unit as it stands and as it would stand.
  for (const auto& [item, requests] : {std::pair{fine, 2}, {fine, 2}, {other, 4}, {fine, 6}, {fine, 6}}) {
    panel->OnItemSelected(item);
    EXPECT_EQ(stats.Requests - shown, requests) << item.EquipmentId;
  }
  // Showing the same unit again costs one request and drops the compared item, so choosing it
  // costs two more: 6 + 1 + 2 = 9.
  panel->SetData(unit);
  panel->OnItemSelected(fine);
  EXPECT_EQ(stats.Requests - shown, 9);
  // Clear drops the compared item too, with no request of its own: 9 + 2 = 11.
  panel->Clear();
  panel->OnItemSelected(fine);
  EXPECT_EQ(stats.Requests - shown, 11);
}

}  // namespace
}  // namespace corvane::guards
