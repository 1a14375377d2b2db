#include "game/ui/find/find_panel.h"

#include "../guards/equipment_fixture.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/items/find/find_item_service.h"
#include "game/items/find/find_routes.h"
#include "game/items/loot_drop_table_service.h"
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

}  // namespace
}  // namespace corvane::items
