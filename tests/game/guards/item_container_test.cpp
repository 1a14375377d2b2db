#include "game/items/widgets/item_container.h"

#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "equipment_fixture.h"
#include "game/items/model/item_collections.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::guards {
namespace {

struct ItemContainerTest : test::EquipmentFixture {
  ItemContainerTest() {
    engine::BindTemplatePool<items::ItemCard::Pool>(*container, "items/item_card", Canvas);
    const auto character = MakeShared<backend::CharacterData>();
    character->InventoryData = FromJsonText<items::InventoryData>(R"({
      "basic_items": [{"itemID": 3, "level": 3, "itemCount": 1}, {"itemID": 9, "level": 1, "itemCount": 2}]})");
    bus.Fire(character);
    Get<IEquipmentController>().Reload();
    List = engine::Instantiate<items::ItemContainer>("items/item_container", Canvas, {.InjectFrom = *container});
  }

  /// How far each card's face has grown towards its full size.
  std::vector<float> Faces() const {
    std::vector<float> scales;
    for (const auto& card : List->ItemCards())
      scales.push_back(card->Node().FindDescendant("face")->GetTransform().LocalScale().x);
    return scales;
  }

  void Fill() {
    List->LoadContainer({.ItemCategory = items::ItemCategory::Weapon});
    Frames(1);
    ASSERT_FALSE(List->IsFilling());
  }

  Ref<items::ItemContainer> List;
};

TEST_F(ItemContainerTest, TheFirstFillLetsTheCardsAppearAndALaterOneShowsThemAtOnce) {
  Fill();
  ASSERT_EQ(List->ItemCards().size(), 2u);
  for (const float scale : Faces()) EXPECT_LT(scale, 1);
  Frames(60);
  for (const float scale : Faces()) EXPECT_FLOAT_EQ(scale, 1);

  Fill();
  for (const float scale : Faces()) EXPECT_FLOAT_EQ(scale, 1);
}

// A list waits for the icons of all its items, and then shows every card with its picture at once.
TEST_F(ItemContainerTest, AListWaitsForAllItsIconsAndShowsEachCardWithItsPicture) {
  sync.Put<items::GameItemsCollection>(R"([
    {"itemID": 3, "categoryID": 3, "starRating": 3, "iconID": "energy_battle"},
    {"itemID": 9, "categoryID": 3, "starRating": 4, "iconID": "energy_arena"}])");
  Get<IEquipmentController>().Reload();
  List->LoadContainer({.ItemCategory = items::ItemCategory::Weapon});
  EXPECT_TRUE(List->IsFilling());
  EXPECT_TRUE(List->ItemCards().empty());
  for (int frame = 0; frame < 60 && List->IsFilling(); ++frame) Frames(1);
  ASSERT_EQ(List->ItemCards().size(), 2u);
  for (const auto& card : List->ItemCards()) {
    const auto picture = card->Node().FindDescendant("tile")->GetComponent<items::ItemTile>()->Picture();
    EXPECT_TRUE(picture->ActiveSprite()) << *card->Item()->Id;
  }
}

}  // namespace
}  // namespace corvane::guards
