#include "game/ui/find/find_panel.h"

#include "../guards/equipment_fixture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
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

// An item that cannot be looked up still gets its own name over the panel, never the one shown before it.
TEST_F(FindPanelTest, AnItemThatCannotBeLookedUpIsStillNamed) {
  const auto& header = *Panel->Node().FindDescendant("headerText")->GetComponent<engine::Label>();
  Panel->Show(ItemData{.Id = Weapon}, Canvas, false);
  ASSERT_EQ(header.Text(), Catalogue().GetItemName(Weapon));
  const test::LogCapture log;
  Panel->Show(ItemData{.Id = Pilot}, Canvas, false);
  EXPECT_EQ(log.Texts(LogType::Error),
            std::vector<std::string>{"FindPanel: Multiple shards found for pilot or guard!!"});
  EXPECT_EQ(header.Text(), Catalogue().GetItemName(Pilot));
  EXPECT_TRUE(NoLocationsShown());
}

/// More ways than the panel has room for, which may change.
struct ManyRoutes final : Object, IFindRoutes {
  Routes RoutesTo(const ItemData&, Callback<void()>) override {
    return Routes(12, FindRoute{.Type = FindPanelObjectType::Store,
                                .Header = "Shop",
                                .Options = {{"Interface/QuestLines/ViewButton"}}});
  }
};

struct FindPanelRoutesTest : test::EquipmentFixture {
  FindPanelRoutesTest() {
    container->Bind<LootDropTableService>().As<LootDropTableService, ILootDropTableService>();
    container->BindInstance<IFindRoutes>(routes);
    Panel = engine::Instantiate<ui::FindPanel>("items/find_panel", Canvas, {.InjectFrom = *container});
  }

  ManyRoutes routes;
  Ref<ui::FindPanel> Panel;
};

// When the ways change, as after an automatic win, the panel is shown anew for the same item, from its top.
TEST_F(FindPanelRoutesTest, AChangeShowsThePanelAnewFromItsTop) {
  Panel->Show(ItemData{.Id = Shard}, Canvas, false);
  Frames();
  auto& scroll = *Panel->Node().FindDescendant("scroll")->GetComponent<engine::ScrollView>();
  const float top = scroll.VerticalNormalizedPosition();
  scroll.SetVerticalNormalizedPosition(1 - top);
  Frames();
  ASSERT_NE(scroll.VerticalNormalizedPosition(), top);
  routes.OnChanged();
  Frames();
  EXPECT_EQ(scroll.VerticalNormalizedPosition(), top);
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

// The dismantle row shows a picture for each kind of item that yields the item, in order, but none for shards and
// materials, whose position stays empty.
TEST_F(FindPanelTest, TheDismantleRowPicturesTheKindsOfEquipmentOnly) {
  const Ref<ui::FindPanelObject> row =
      Panel->Node().GetComponentInChildren<ui::FindPanelObject>(engine::Inactive::Include);
  ASSERT_TRUE(row);
  row->SetData({.Type = FindPanelObjectType::Dismantle,
                .Header = "Dismantle",
                .DismantleCategories = {ItemCategory::Weapon, ItemCategory::Shard, ItemCategory::Core}});
  std::vector<bool> shown;
  for (const char* name : {"category1", "category2", "category3", "category4"})
    shown.push_back(row->Node().FindDescendant(name)->ActiveSelf());
  EXPECT_EQ(shown, (std::vector{true, false, true, false}));
}

}  // namespace
}  // namespace corvane::items
