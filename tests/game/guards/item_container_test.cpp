#include "game/ui/cards/item_container.h"

#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "equipment_fixture.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/items/model/item_collections.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::guards {
namespace {

struct ItemContainerTest : test::EquipmentFixture {
  ItemContainerTest() {
    engine::BindTemplatePool<ui::ItemCard::Pool>(*container, "items/item_card", Canvas);
    const auto character = MakeShared<backend::CharacterData>();
    character->InventoryData = FromJsonText<items::InventoryData>(R"({
      "basic_items": [{"itemID": 3, "level": 3, "itemCount": 1}, {"itemID": 9, "level": 1, "itemCount": 2}]})");
    bus.Fire(character);
    Get<IEquipmentController>().Reload();
    List = engine::Instantiate<ui::ItemContainer>("items/item_container", Canvas, {.InjectFrom = *container});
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

  Ref<ui::ItemContainer> List;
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
    const auto picture = card->Node().FindDescendant("tile")->GetComponent<ui::ItemTile>()->Picture();
    EXPECT_TRUE(picture->ActiveSprite()) << *card->Item()->Id;
  }
}

// A card of the collection carries the fitting of the first unit that wears its item, should two units wear it.
TEST_F(ItemContainerTest, ACollectionCardTakesTheFittingOfTheFirstWearer) {
  sync.Put<crafting::EquipmentCraftingDetailsCache>(
      R"([{"itemID": 1, "isHighestStarRating": true, "featuredCost": 7}])");
  const auto character = MakeShared<backend::CharacterData>();
  character->InventoryData = FromJsonText<items::InventoryData>(R"({
    "unique_items": [{"itemID": 1, "itemCount": 1, "unlocked": true}, {"itemID": 2, "itemCount": 1, "unlocked": true},
                     {"itemID": 8, "itemCount": 1, "unlocked": true}]})");
  bus.Fire(character);
  const auto squad = Get<ISquadController>().Squad();
  ASSERT_GE(squad->Units.size(), 2u);
  for (const std::string fitting : {"first", "second"}) {
    items::ItemData pilot = Catalogue().Complete({.Id = Pilot, .Count = 1});
    pilot.EquipmentId = fitting;
    squad->Units[fitting == "first" ? 0 : 1]->SetItemByCategory(items::ItemCategory::Pilot, pilot);
  }
  List->LoadContainer({.ItemCategory = items::ItemCategory::Pilot});
  for (int frame = 0; frame < 60 && List->IsFilling(); ++frame) Frames(1);
  ASSERT_EQ(List->ItemCards().size(), 1u);
  EXPECT_EQ(List->ItemCards().front()->Item()->EquipmentId, "first");
}

}  // namespace
}  // namespace corvane::guards
