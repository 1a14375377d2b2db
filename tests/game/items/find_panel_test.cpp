#include "game/ui/find/find_panel.h"

#include "../guards/equipment_fixture.h"
#include "engine/ui/image.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/items/find/find_item_service.h"
#include "game/items/find/find_routes.h"
#include "game/items/loot_drop_table_service.h"
#include "game/ui/find/find_panel_object.h"
#include "support/log_capture.h"

namespace corvane::items {
namespace {

struct FindPanelTest : test::EquipmentFixture {
  FindPanelTest() {
    // The pilot's next star costs two kinds of shard.
    sync.Put<crafting::EquipmentCraftingDetailsCache>(R"([{"itemID": 1, "nextStarRatingID": 11, "featuredCost": 7,
      "cost": [{"type": "item", "itemID": 7, "itemCount": 5}, {"type": "item", "itemID": 10, "itemCount": 5}]}])");
    container->Bind<LootDropTableService>().As<LootDropTableService, ILootDropTableService>();
    container->Bind<FindItemService>();
    container->Bind<FindRoutes>().As<FindRoutes, IFindRoutes>();
    Panel = engine::Instantiate<ui::FindPanel>("items/find_panel", Canvas, {.InjectFrom = *container});
  }

  bool NoLocationsShown() const { return Panel->Node().FindDescendant("noLocationsText")->ActiveInHierarchy(); }

  Ref<ui::FindPanel> Panel;
};

// What the panel cannot look up is logged, and it then shows that it knows of no place.
TEST_F(FindPanelTest, WhatCannotBeLookedUpIsLoggedAndShowsNoPlace) {
  struct Case {
    const char* name;
    std::optional<ItemData> item;
    std::vector<std::string> infos, errors;
    bool shown;
  };
  const std::vector<Case> cases{
      {"no item", std::nullopt, {"FindPanel: Item data is null!"}, {}, false},
      {"no id", ItemData{}, {"FindPanel: ItemData has no value!"}, {}, true},
      {"a pilot of two shards",
       ItemData{.Id = Pilot},
       {},
       {"FindPanel: Multiple shards found for pilot or guard!!"},
       true},
      {"not indexed", ItemData{.Id = Weapon}, {"FindPanel: Item location not found!"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::LogCapture log;
    Panel->Show(c.item, Canvas, false);
    EXPECT_EQ(log.Texts(LogType::Log), c.infos);
    EXPECT_EQ(log.Texts(LogType::Error), c.errors);
    EXPECT_EQ(Panel->IsActiveAndEnabled(), c.shown);
    if (c.shown) EXPECT_TRUE(NoLocationsShown());
  }
}

// A row of no kind, such as a quest line of a difficulty the game does not know, is logged and shows no icon.
TEST_F(FindPanelTest, ARowOfNoKindIsLoggedAndShowsNoIcon) {
  const Ref<ui::FindPanelObject> row =
      Panel->Node().GetComponentInChildren<ui::FindPanelObject>(engine::Inactive::Include);
  ASSERT_TRUE(row);
  const auto& icon = *row->Node().FindDescendant("headerIcon")->GetComponent<engine::Image>();
  row->SetData({.Type = FindPanelObjectType::ContractHard, .Header = "Line"});
  EXPECT_TRUE(icon.ActiveSprite());
  const test::LogCapture log;
  row->SetData({.Type = FindPanelObjectType::None, .Header = "Line"});
  EXPECT_FALSE(icon.ActiveSprite());
  EXPECT_EQ(log.Texts(LogType::Log), std::vector<std::string>{"FindPanelObject: Object type is none! => icon not set"});
}

}  // namespace
}  // namespace corvane::items
