#include "../guards/equipment_fixture.h"
#include "engine/ui/image.h"
#include "game/items/model/item_collections.h"
#include "game/ui/molecules/shard_panel_molecule.h"

namespace corvane::items {
namespace {

struct ShardPanelTest : test::EquipmentFixture {
  ShardPanelTest() {
    sync.Put<GameItemsCollection>(R"([{"itemID": 7, "categoryID": 9, "starRating": 2, "shapeID": 6},
                                      {"itemID": 12, "categoryID": 9, "starRating": 2, "shapeID": 3}])");
    Panel = engine::Instantiate<ShardPanelMolecule>("items/shard_panel", Canvas, {.InjectFrom = *container});
    Panel->OnSufficientShardsAfterUpdate += {Canvas, [this] { ++Raised; }};
  }

  engine::Sprite Border() const {
    return Panel->Node().FindDescendant("border")->GetComponent<engine::Image>()->GetSprite();
  }

  Ref<ShardPanelMolecule> Panel;
  int Raised = 0;
};

// The count reaching what is needed raises the event, and so does every later change while it stays enough, since the
// count that the panel was given does not move; a change of another item raises nothing.
TEST_F(ShardPanelTest, ReachingTheNeededShardsRaisesTheEventOnEveryChangeThatStaysEnough) {
  Panel->SetData(4, 5, false, ItemData{.Id = Shard});
  for (const auto& [id, count, raised] : {std::tuple{Weapon, 5, 0}, {Shard, 4, 0}, {Shard, 5, 1}, {Shard, 6, 2}}) {
    OnInventoryItemsChanged({{.Id = id, .Count = count}});
    EXPECT_EQ(Raised, raised) << id << " " << count;
  }
  Panel->SetData(6, 5, false, ItemData{.Id = Shard});
  OnInventoryItemsChanged({{.Id = Shard, .Count = 7}});
  EXPECT_EQ(Raised, 2);
}

// In a cell of the item list the event makes the cell shine at once.
TEST_F(ShardPanelTest, ACellShinesWhenItsShardsBecomeEnough) {
  const auto cell = engine::Instantiate("items/screen/_cell", Canvas, {.InjectFrom = *container});
  const auto shards = cell->GetComponentInChildren<ShardPanelMolecule>();
  shards->SetData(4, 5, false, ItemData{.Id = Shard});
  const engine::SceneObject& shine = *cell->FindDescendant("shine");
  OnInventoryItemsChanged({{.Id = Shard, .Count = 4}});
  EXPECT_FALSE(shine.ActiveSelf());
  OnInventoryItemsChanged({{.Id = Shard, .Count = 5}});
  EXPECT_TRUE(shine.ActiveSelf());
}

// The frame around the shard takes the border of the shard's own shape.
TEST_F(ShardPanelTest, TheFrameTakesTheBorderOfTheShardsShape) {
  Panel->SetData(1, 5, false, ItemData{.Id = Shard});
  const engine::Sprite shard = Border();
  Panel->SetData(1, 5, false, ItemData{.Id = 12});
  const engine::Sprite material = Border();
  EXPECT_TRUE(shard);
  EXPECT_TRUE(material);
  EXPECT_NE(shard, material);
}

}  // namespace
}  // namespace corvane::items
