#include "game/guards/equipment/inventory_panel.h"

#include "equipment_fixture.h"
#include "game/guards/equipment/equipment_container.h"
#include "game/guards/equipment/equipment_panel.h"
#include "game/ui/cards/item_container.h"
#include "platform/platform_services.h"

namespace corvane::guards {
namespace {

constexpr const char* Key = InventoryPanel::TiledStatePersistenceKey;

struct InventoryPanelTest : test::EquipmentFixture {
  InventoryPanelTest() { engine::BindTemplatePool<ui::ItemCard::Pool>(*container, "items/item_card", Canvas); }

  Ref<InventoryPanel> Open() {
    Panel = engine::Instantiate<InventoryPanel>("guards/equipment/inventory_panel", Canvas, {.InjectFrom = *container});
    Panel->SubscribeSignals();
    return Panel;
  }

  /// Which view shows, and whether its buttons agree.
  bool ShowsTiles() const {
    const bool tiles = Panel->Tiles()->Node().ActiveSelf();
    EXPECT_NE(tiles, Panel->Panel()->Container()->Node().ActiveSelf());
    EXPECT_EQ(tiles, Canvas->FindDescendant("listButton")->ActiveSelf());
    EXPECT_NE(tiles, Canvas->FindDescendant("tileButton")->ActiveSelf());
    return tiles;
  }

  platform::Preferences& Preferences() { return services->Preferences; }

  Ref<InventoryPanel> Panel;
};

TEST_F(InventoryPanelTest, OpensInTheStoredViewAndStoresTheFirstChoice) {
  struct Case {
    std::optional<int> stored;
    bool inTutorial;
    bool tiles;
    int storedAfter;
  };
  for (const Case& c : {Case{std::nullopt, false, false, 0}, Case{1, false, true, 1}, Case{0, false, false, 0},
                        Case{1, true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored.value_or(-1) << ", tutorial " << c.inTutorial);
    Preferences().DeleteKey(Key);
    if (c.stored) Preferences().SetInt(Key, *c.stored);
    tutorial.InProgress = c.inTutorial;
    Open();
    EXPECT_EQ(ShowsTiles(), c.tiles);
    EXPECT_EQ(Panel->IsTiled(), c.tiles);
    EXPECT_EQ(Preferences().GetInt(Key, -1), c.storedAfter);
    Panel->Node().Destroy();
    Frames(1);
  }
}

TEST_F(InventoryPanelTest, TheViewButtonsSwitchAndTheChoiceOutlastsTheProcess) {
  Open();
  Panel->ChangeTiled(true);
  EXPECT_TRUE(ShowsTiles());
  services->Preferences.Flush();
  EXPECT_EQ(platform::Preferences(services->DataFolder / "preferences.json").GetInt(Key, -1), 1);

  Panel->ChangeTiled(false);
  EXPECT_FALSE(ShowsTiles());
  EXPECT_EQ(Preferences().GetInt(Key, -1), 0);
}

}  // namespace
}  // namespace corvane::guards
