/*
 * Checks how the item screen's cell and its category list react to data they cannot show properly.
 * The cell test feeds a table of entries to one cell and compares the warnings, the errors and the
 * equipped mark after each. The list test first fills a list with weapons and then asks for a
 * category it has no list for. Both read the log through a LogCapture, whose place in the code
 * decides which messages count.
 */
#include "game/items/screen/item_view_item_panel.h"

#include "../guards/equipment_fixture.h"
#include "game/items/model/dismantle_hopper.h"
#include "game/items/model/item_list.h"
#include "game/items/screen/item_view_item_list_panel.h"
#include "support/log_capture.h"

namespace corvane::items {
namespace {

struct ItemViewItemPanelTest : test::EquipmentFixture {
  // The initialiser runs after the base fixture is constructed, which is why it can already use
  // Canvas and the container.
  Ref<ItemViewItemPanel> Cell =
      engine::Instantiate<ItemViewItemPanel>("items/screen/_cell", Canvas, {.InjectFrom = *container});

  bool MarkShown() const { return Cell->Node().FindDescendant("equipped")->ActiveSelf(); }
};

// A cell logs what it cannot show, and shows no mark it cannot vouch for.
TEST_F(ItemViewItemPanelTest, ACellLogsAMissingLevelAndAFittingItCannotPlace) {
  // The name is looked up because it is part of the expected messages, which then follow the
  // catalogue's data.
  const std::string weapon = Catalogue().GetItemName(ItemData{.Id = Weapon});
  const std::string lacksLevel = "ItemViewItemPanel: ItemPanel: Item " + weapon + " does not have a level!";
  const std::string noUnit = "ItemViewItemPanel: ItemViewItemListPanel.SetEquippedIndicator: Unable to find Unit for " +
                             weapon + ", isEquipped True, equipmentId lost-1";
  const std::string noGuard =
      "ItemViewItemPanel: ItemViewItemPanel.SetEquippedIndicator: Equipping unit does not have a guard!! Who is "
      "equipping iiiiit? D:";
  // A free stack with a level is the sound starting point; the fitted copy differs from it in
  // EquipmentId alone.
  const ItemData free = Catalogue().Complete(ItemData{.Id = Weapon, .Level = 1, .Count = 2});
  ItemData fitted = free;
  fitted.EquipmentId = "lost-1";
  struct Case {
    const char* name;
    ItemListEntry entry;
    std::vector<std::string> warnings, errors;
    bool mark;
  };
  // A weapon without a level is warned about twice in a single SetData, hence the doubled text.
  // The three fitted cases add one piece at a time: with no wearer the unit is missing, with a
  // unit but no guard the guard is missing, and with both the mark appears and nothing is logged.
  const std::vector<Case> cases{
      {"sound and free", {free}, {}, {}, false},
      {"no level", {Catalogue().Complete(ItemData{.Id = Weapon, .Count = 1})}, {lacksLevel, lacksLevel}, {}, false},
      {"a pilot needs none", {Catalogue().Complete(ItemData{.Id = Pilot, .Count = 1})}, {}, {}, false},
      {"fitted on no unit", {fitted}, {}, {noUnit}, false},
      {"fitted on a unit without a guard", {fitted, Wearer::OtherUnit}, {}, {noGuard}, false},
      {"fitted on a guard", {fitted, Wearer::SignatureUnit, Guard}, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each round, so a case is compared with its own messages and not with those of
    // the cases before it.
    const test::LogCapture log;
    Cell->SetData(c.entry, true, {});
    EXPECT_EQ(log.Texts(LogType::Warning), c.warnings);
    EXPECT_EQ(log.Texts(LogType::Error), c.errors);
    EXPECT_EQ(MarkShown(), c.mark);
  }
}

// The list of a category that it has no list for is logged, and keeps what it showed.
TEST_F(ItemViewItemPanelTest, AListOfACategoryWithoutOneIsLoggedAndKeepsWhatItShowed) {
  const auto character = MakeShared<backend::CharacterData>();
  character->InventoryData =
      FromJsonText<InventoryData>(R"({"basic_items": [{"itemID": 3, "level": 1, "itemCount": 2}]})");
  bus.Fire(character);
  // The reload comes after the character is fired and before the list is built, so that the list
  // works from the new inventory.
  Get<guards::IEquipmentController>().Reload();
  const auto list =
      engine::Instantiate<ItemViewItemListPanel>("items/screen/_list", Canvas, {.InjectFrom = *container});
  const DismantleHopper hopper;
  list->SetData(ItemCategory::Weapon, ItemViewItemListPanel::Fitted::None, hopper);
  const std::size_t weapons = list->Entries().size();
  // With no weapons listed, the later comparison of sizes would hold even for a list that had been
  // emptied.
  ASSERT_GT(weapons, 0u);
  // Capturing starts after the valid SetData, so the single expected error belongs to the refused
  // category.
  const test::LogCapture log;
  list->SetData(ItemCategory::Shard, ItemViewItemListPanel::Fitted::None, hopper);
  EXPECT_EQ(list->Entries().size(), weapons);
  EXPECT_EQ(log.Texts(LogType::Error),
            std::vector<std::string>{"ItemViewItemListPanel: ItemListPanel: Invalid category Shard"});
}

}  // namespace
}  // namespace corvane::items
