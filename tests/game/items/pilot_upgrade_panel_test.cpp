/*
 * Checks what the pilot upgrade panel shows, logs and asks of its handler for pilots with
 * different prices. The fixture fills the item catalogue, the crafting prices and the inventory,
 * then connects the panel to a handler that records the item of the where-to-find panel. The test
 * passes one held pilot after another to the same panel and reads the header and the captured log
 * after each.
 */
#include "game/items/screen/pilot_upgrade_panel.h"

#include "../guards/equipment_fixture.h"
#include "engine/text/localized_text.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/items/screen/i_item_handler.h"
#include "support/log_capture.h"

namespace corvane::items {
namespace {

/// The item screen, as far as the pilot panel asks it for anything.
struct QuietItemHandler final : Object, IItemHandler {
  const std::optional<ItemData>& SelectedItem() const override { return Selected; }
  void EquipItem(const ItemData&) override {}
  void UnequipItem(const ItemData&) override {}
  void SwapItem(const ItemData&) override {}
  void UnlockItem(const ItemData&) override {}
  void UpgradeItem(const ItemData&, TransactionRequestPermission) override {}
  void CraftItem(const ItemData&) override {}
  void OnItemLeveledUp(const ItemData&) override {}
  void FollowSquad() override {}
  // The one request that is recorded. It keeps the latest item, so a test must compare the id to
  // know which call it came from.
  void ShowFindPanel(const std::optional<ItemData>& item) override { FindPanelItem = item; }
  void ShowCraftComponentPanel(const ItemData&) override {}
  void ShowItemMaxLevelComparison() override {}

  // Stays empty in this test: the pilot reaches the panel through SetData, not through the
  // handler's selection.
  std::optional<ItemData> Selected;
  std::optional<ItemData> FindPanelItem;
};

struct PilotUpgradePanelTest : test::EquipmentFixture {
  // The ids match the JSON below, where each pilot's next star rating is its id plus one. The enum
  // is unscoped so that a value can be passed to Held as an int.
  enum PilotId { Priced = 300, PricedInGems = 310, Unpriced = 320, LockedAndShort = 330 };

  // The member initialisers run before this body, so the panel already exists when the data
  // arrives. It gets its handler last, before a test calls SetData.
  PilotUpgradePanelTest() {
    sync.Put<GameItemsCollection>(R"([
      {"itemID": 7, "categoryID": 9, "starRating": 1},
      {"itemID": 300, "categoryID": 1, "starRating": 1, "powerModifier": 0.1},
      {"itemID": 301, "categoryID": 1, "starRating": 2, "powerModifier": 0.2},
      {"itemID": 310, "categoryID": 1, "starRating": 1}, {"itemID": 311, "categoryID": 1, "starRating": 2},
      {"itemID": 320, "categoryID": 1, "starRating": 1}, {"itemID": 321, "categoryID": 1, "starRating": 2},
      {"itemID": 330, "categoryID": 1, "starRating": 1, "unlockCost": {"itemID": 7, "itemCount": 50}},
      {"itemID": 331, "categoryID": 1, "starRating": 2}])");
    // The three unlocked pilots each need 20 of item 7 and 22 are held, so shards give them no
    // reason for a message and the currency is what differs. Pilot 330 has an empty price.
    sync.Put<crafting::EquipmentCraftingDetailsCache>(R"([
      {"itemID": 300, "nextStarRatingID": 301, "featuredCost": 7, "cost": [
        {"type": "currency", "currencyType": "CREDITS", "amount": 500}, {"type": "item", "itemID": 7, "itemCount": 20}]},
      {"itemID": 310, "nextStarRatingID": 311, "featuredCost": 7, "cost": [
        {"type": "currency", "currencyType": "GEMS", "amount": 5}, {"type": "item", "itemID": 7, "itemCount": 20}]},
      {"itemID": 320, "nextStarRatingID": 321, "featuredCost": 7, "cost": [
        {"type": "item", "itemID": 7, "itemCount": 20}]},
      {"itemID": 330, "nextStarRatingID": 331, "featuredCost": 7, "cost": []}])");
    const auto character = MakeShared<backend::CharacterData>();
    // Pilot 330 is present with a count of 1 but not unlocked, and its unlock cost of 50 exceeds
    // the 22 shards held.
    character->InventoryData = FromJsonText<InventoryData>(R"({
      "basic_items": [{"itemID": 7, "level": 1, "itemCount": 22}],
      "unique_items": [{"itemID": 300, "itemCount": 1, "unlocked": true}, {"itemID": 310, "itemCount": 1, "unlocked": true},
                       {"itemID": 320, "itemCount": 1, "unlocked": true}, {"itemID": 330, "itemCount": 1, "unlocked": false}]})");
    bus.Fire(character);
    Panel->Initialize(handler.GetRef());
  }

  // Returns a copy, or an empty item when the id is not held; the test checks the id so that a gap
  // in the data above does not pass as a pilot.
  ItemData Held(int id) {
    for (const ItemData& item : Inventory().Inventory().Items) {
      if (item.Id == id) return item;
    }
    return {};
  }
  // Reads the localisation term rather than the displayed text, so the result does not depend on
  // the language.
  std::string Header() const {
    return Panel->Node().FindDescendant("header")->GetComponent<engine::LocalizedText>()->Term();
  }

  Ref<PilotUpgradePanel> Panel =
      engine::Instantiate<PilotUpgradePanel>("items/screen/_pilot", Canvas, {.InjectFrom = *container});
  // The fixture owns the handler, and the panel is given a reference to it.
  Owned<QuietItemHandler> handler = MakeOwned<QuietItemHandler>();
};

// A pilot's price that is missing or not in credits is an error, a locked pilot short of its shards a warning; the
// header names the step that the panel offers, and the where-to-find panel follows the pilot.
TEST_F(PilotUpgradePanelTest, ThePriceAndTheStepOfEachPilot) {
  struct Case {
    PilotId pilot;
    const char* header;
    std::vector<std::string> warnings, errors;
  };
  // The empty price of the locked pilot brings no error about credits: just the shard warning is
  // expected, and the header offers the unlock.
  const std::vector<Case> cases{
      {Priced, "Common/Button/Upgrade", {}, {}},
      {PricedInGems,
       "Common/Button/Upgrade",
       {},
       {"ItemViewSelectedItemPanel: Pilot upgrade costs something else than credits!!!"}},
      {Unpriced, "Common/Button/Upgrade", {}, {"ItemViewSelectedItemPanel: Pilot upgrade credits cost is null!!"}},
      {LockedAndShort, "Common/Button/Unlock", {"PilotUpgradePanel: Weird pilot 330"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pilot));
    const ItemData pilot = Held(c.pilot);
    ASSERT_EQ(pilot.Id, c.pilot);
    // Created anew for each pilot and before SetData, so the lists hold the messages of this pilot
    // alone and an unexpected one also fails the comparison.
    const test::LogCapture log;
    Panel->SetData(pilot);
    EXPECT_EQ(Header(), c.header);
    EXPECT_EQ(log.Texts(LogType::Warning), c.warnings);
    EXPECT_EQ(log.Texts(LogType::Error), c.errors);
    // Must stop the test when empty, as the next line dereferences it. The recorded item survives
    // from one pilot to the next, so it is the id check that proves a new request was made.
    ASSERT_TRUE(handler->FindPanelItem);
    EXPECT_EQ(handler->FindPanelItem->Id, c.pilot);
  }
}

}  // namespace
}  // namespace corvane::items
