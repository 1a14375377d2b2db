#include <gmock/gmock.h>

#include "../../guards/equipment_fixture.h"
#include "engine/ui/toggle.h"
#include "game/economy/rewards/reward_asset_service.h"
#include "game/economy/sources/source_featured_items.h"
#include "game/items/model/reward.h"

namespace corvane::economy {
namespace {

/// The chance panel of the source screen: nine tiles a page and five page toggles.
struct FeaturedItemsTest : test::EquipmentFixture {
  FeaturedItemsTest() {
    container->Bind<RewardAssetService>().As<IRewardAssetService>();
    panel = engine::Instantiate<SourceFeaturedItems>("sources/chances", loop.Build("<Canvas/>"),
                                                     {.InjectFrom = *container});
  }

  void Show(int count) {
    std::vector<Shared<items::ItemReward>> items;
    items.reserve(count);
    for (int each = 0; each < count; ++each) items.push_back(MakeShared<items::ItemReward>(1 + each % 10, 1));
    panel->SetItems(std::move(items), {});
    Frames();
  }

  int ShownToggles() const {
    return static_cast<int>(
        std::ranges::count_if(panel->Node().GetComponentsInChildren<engine::Toggle>(engine::Inactive::Include),
                              [](const auto& toggle) { return toggle->Node().ActiveSelf(); }));
  }

  int ShownTiles() const {
    const auto tiles = panel->Node().FindDescendant("tiles")->ChildList();
    return static_cast<int>(std::ranges::count_if(tiles, [](const auto& tile) { return tile->ActiveSelf(); }));
  }

  /// The page whose toggle is on.
  int Page() const {
    const auto toggles = panel->Node().GetComponentsInChildren<engine::Toggle>(engine::Inactive::Include);
    const auto on = std::ranges::find_if(toggles, [](const auto& toggle) { return toggle->IsOn(); });
    return on == toggles.end() ? -1 : static_cast<int>(on - toggles.begin());
  }

  Ref<SourceFeaturedItems> panel;
};

// Every page that a toggle stands for holds items: a count that fills its pages exactly gives no empty one after
// them, and items beyond the last toggle's page are not paged to.
TEST_F(FeaturedItemsTest, EveryPageHoldsItemsAndTheTogglesBoundThePages) {
  struct Case {
    int items, toggles, lastTiles;
  };
  for (const Case& c : {Case{2, 1, 2}, Case{9, 1, 9}, Case{10, 2, 1}, Case{18, 2, 9}, Case{50, 5, 9}}) {
    SCOPED_TRACE(c.items);
    Show(c.items);
    EXPECT_EQ(ShownToggles(), c.toggles);
    EXPECT_EQ(ShownTiles(), std::min(c.items, 9));
    panel->PreviousPage();
    Frames();
    EXPECT_EQ(ShownTiles(), c.lastTiles) << "the last page, wrapped to";
    panel->NextPage();
    Frames();
    EXPECT_EQ(ShownTiles(), std::min(c.items, 9)) << "and back to the first";
  }
}

// The pages turn by themselves five seconds after the last change, a change by hand starts the wait again, and a
// single page stays.
TEST_F(FeaturedItemsTest, ThePagesTurnFiveSecondsAfterTheLastChange) {
  Show(18);
  loop.Seconds(4.8);
  EXPECT_EQ(Page(), 0);
  loop.Seconds(0.4);
  EXPECT_EQ(Page(), 1);
  loop.Seconds(3);
  panel->PreviousPage();
  loop.Seconds(4.8);
  EXPECT_EQ(Page(), 0) << "the wait began again with the change by hand";
  loop.Seconds(0.4);
  EXPECT_EQ(Page(), 1);

  Show(4);
  loop.Seconds(11);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(ShownTiles(), 4);
}

}  // namespace
}  // namespace corvane::economy
