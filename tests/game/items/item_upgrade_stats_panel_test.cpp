/*
 * Checks what the item comparison panel shows for an item, for no item and for an item it cannot
 * look up. The fixture builds the panel on the shared canvas with its services injected, and the
 * tests call Show and then read the result back from the scene nodes, not from the panel. Frames
 * are run before most reads, so those checks cover the settled state of the screen.
 */
#include "game/items/screen/item_upgrade_stats_panel.h"

#include "../guards/equipment_fixture.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "game/ui/molecules/stat_card.h"

namespace corvane::items {
namespace {

struct ItemUpgradeStatsPanelTest : test::EquipmentFixture {
  ItemUpgradeStatsPanelTest() {
    Panel = engine::Instantiate<ItemUpgradeStatsPanel>("items/screen/_comparison", Canvas, {.InjectFrom = *container});
  }

  bool Shows(std::string_view id) const { return Canvas->FindDescendant(id)->ActiveSelf(); }
  std::string Description() const {
    return Canvas->FindDescendant("description")->GetComponent<engine::LocalizedText>()->Term();
  }
  std::string Power() const { return Canvas->FindDescendant("power")->GetComponent<engine::Label>()->Text(); }
  // Counts the cards that hold data, inactive ones included, so the number reflects what was
  // filled in and not what is visible. Each card adds 0 or 1.
  std::size_t StatRows() const {
    std::size_t rows = 0;
    for (const auto& card : Canvas->GetComponentsInChildren<ui::StatCard>(engine::Inactive::Include))
      rows += card->Data().has_value();
    return rows;
  }

  Ref<ItemUpgradeStatsPanel> Panel;
};

TEST_F(ItemUpgradeStatsPanelTest, WithoutAnItemItSaysNothingIsSelectedAndComesBackForTheSameItem) {
  Panel->Show(std::nullopt);
  Frames(2);
  EXPECT_FALSE(Shows("title"));
  EXPECT_EQ(Description(), "Interface/Equipment/NothingSelectedSubline");
  EXPECT_FALSE(Shows("powerArea"));
  EXPECT_EQ(Power(), "");
  EXPECT_FALSE(Shows("levelResetWarning"));

  const ItemData weapon{.Id = Weapon, .Level = 1};
  Panel->Show(weapon);
  Frames(2);
  EXPECT_TRUE(Shows("title"));
  EXPECT_EQ(Description(), "Interface/Crafting/ItemComparisonDescription");
  EXPECT_TRUE(Shows("powerArea"));
  // Kept so that the second showing can be compared with the first; the test needs no fixed power
  // figure.
  const std::string power = Power();
  EXPECT_NE(power, "");
  EXPECT_GT(StatRows(), 0u);

  // Nothing selected in between: the same item afterwards is shown again in full, not left empty.
  Panel->Show(std::nullopt);
  // Read without running a frame, so the power text has to be cleared within Show itself.
  EXPECT_EQ(Power(), "");
  Panel->Show(weapon);
  Frames(2);
  EXPECT_TRUE(Shows("powerArea"));
  EXPECT_EQ(Power(), power);
  EXPECT_GT(StatRows(), 0u);
}

TEST_F(ItemUpgradeStatsPanelTest, AnItemUnknownToTheCatalogueShowsTheEmptyState) {
  // An item is passed here, so this takes another way in than std::nullopt but must end in the
  // same empty state.
  Panel->Show(ItemData{.Id = 999, .Level = 1});
  Frames(2);
  EXPECT_FALSE(Shows("title"));
  EXPECT_EQ(Description(), "Interface/Equipment/NothingSelectedSubline");
  EXPECT_FALSE(Shows("powerArea"));
}

}  // namespace
}  // namespace corvane::items
