/*
 * Checks the two halves of the equipment screen's inventory: the panel that switches between list
 * and tiles and keeps the choice in the preferences, and the category list that picks a card by
 * itself for an empty slot or after a dismantling. Each fixture instantiates its panel from a
 * template with the container injected. The second one writes the selection and upgrader signals
 * down as text in the order they arrive, so a test has to clear that record before the step it
 * examines.
 */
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
    // The four nodes have to agree: one view is active and the other is not, and the button on
    // offer is the one for the view that is not showing.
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
  // With nothing stored the list opens and 0 is written. In the tutorial a stored 1 is ignored and
  // overwritten with 0. The fallback of -1 in the check below tells a key that was never written
  // from a stored 0.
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
    // ShowsTiles finds the buttons by name in the whole canvas, so this panel has to be gone
    // before the next case opens its own.
    Panel->Node().Destroy();
    Frames(1);
  }
}

TEST_F(InventoryPanelTest, TheViewButtonsSwitchAndTheChoiceOutlastsTheProcess) {
  Open();
  Panel->ChangeTiled(true);
  EXPECT_TRUE(ShowsTiles());
  // Writes the file out so that a second Preferences object, reading the same path with no shared
  // memory, can stand in for the next start of the game.
  services->Preferences.Flush();
  EXPECT_EQ(platform::Preferences(services->DataFolder / "preferences.json").GetInt(Key, -1), 1);

  Panel->ChangeTiled(false);
  EXPECT_FALSE(ShowsTiles());
  EXPECT_EQ(Preferences().GetInt(Key, -1), 0);
}

/// The category list of the equipment screen, over two free weapons and a third of the same kind.
struct EquipmentPanelTest : test::EquipmentFixture {
  EquipmentPanelTest() {
    LoadInventory(R"({
      "basic_items": [{"itemID": 3, "level": 3, "itemCount": 1}, {"itemID": 3, "level": 12, "itemCount": 1},
                      {"itemID": 4, "level": 1, "itemCount": 2}]})");
    Panel = engine::Instantiate<EquipmentPanel>("guards/equipment/equipment_panel", Canvas, {.InjectFrom = *container});
    Panel->Initialize(nullptr);
    bus.Subscribe<items::ItemSelectedSignal>(
        {this, [this](const items::ItemSelectedSignal& s) { Fired.push_back("selected " + Describe(s.ItemData)); }});
    bus.Subscribe<items::EquipmentUpgraderSignal>(
        {this, [this](const items::EquipmentUpgraderSignal& s) {
           // Folds the signal into one line, such as "upgrader 3 Lv12 activate from a card", so
           // that one comparison covers the item, the activation and the presence of a sender.
           Fired.push_back(std::string("upgrader ") + (s.Item ? Describe(*s.Item) : "none") +
                           (s.Activate ? " activate" : "") + (s.Sender ? " from a card" : ""));
           Sender = s.Sender;
         }});
  }

  static std::string Describe(const items::ItemData& item) {
    return std::to_string(item.Id.value_or(0)) + " Lv" + std::to_string(item.Level.value_or(0));
  }

  // The selection is static, shared by the equipment cards, so it can be read without knowing
  // which card holds it.
  std::string Selected() const {
    const auto item = ui::EquipmentCard::CurrentSelectedItem();
    return item ? Describe(*item) : "none";
  }

  Ref<EquipmentPanel> Panel;
  std::vector<std::string> Fired;
  Ref<engine::Component> Sender;
};

TEST_F(EquipmentPanelTest, AnEmptySlotSelectsTheFirstFreeCardWithoutOpeningItsUpgrader) {
  // This first signal only gets the list filled, which takes some frames; what it fires meanwhile
  // is dropped.
  bus.Fire(items::EmptyItemSelectedSignal{items::ItemCategory::Weapon, true});
  Frames(30);
  Fired.clear();
  // Once the list is there, the slot picks its candidate.
  bus.Fire(items::EmptyItemSelectedSignal{items::ItemCategory::Weapon, true});
  ASSERT_EQ(Fired.size(), 1u);
  // An exact match: a trailing " activate" or " from a card" would mean that the upgrader was
  // opened.
  EXPECT_EQ(Fired[0], "upgrader " + Selected());
  EXPECT_NE(Selected(), "none");
  EXPECT_TRUE(Canvas->FindDescendant("autoItemPartialUnit")->ActiveSelf());
}

TEST_F(EquipmentPanelTest, AfterADismantleTheRestOfTheStackIsActivated) {
  bus.Fire(items::EmptyItemSelectedSignal{items::ItemCategory::Weapon, true});
  Frames(30);
  Fired.clear();
  bus.Fire(items::ItemDismantledPopulateListSignal{Weapon});
  ASSERT_EQ(Fired.size(), 2u);
  // The order matters: the card is selected first, and then the upgrader is activated for that
  // same item with the card as sender.
  EXPECT_EQ(Fired[0], "selected " + Selected());
  EXPECT_EQ(Fired[1], "upgrader " + Selected() + " activate from a card");
  EXPECT_TRUE(Sender);

  // An item of which nothing is left activates the last free card of the list.
  Fired.clear();
  bus.Fire(items::ItemDismantledPopulateListSignal{FineWeapon});
  ASSERT_EQ(Fired.size(), 2u);
  EXPECT_EQ(Fired[1], "upgrader " + Selected() + " activate from a card");
}

}  // namespace
}  // namespace corvane::guards
