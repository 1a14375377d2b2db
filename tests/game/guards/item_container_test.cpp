/*
 * Runs a card list, built from its prefab, through real fills and reads the result off the scene
 * nodes. The fixture registers the card pool, loads two weapons and builds the list; a test then
 * calls LoadContainer and steps frames, because a fill ends some frames after the call. Tests that
 * need other data put new records, another collection service or new fittings in place before they
 * load the container. What a fill shows therefore depends on the inventory, the catalogue records,
 * the squad and the tutorial flag at that moment.
 */
#include "game/ui/cards/item_container.h"

#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "equipment_fixture.h"
#include "game/crafting/i_item_collection_service.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/items/model/item_collections.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::guards {
namespace {

// The order in the constructor matters: the card pool is bound and the controller has reloaded the
// inventory before the list is instantiated, as the list takes its dependencies from this
// container.
struct ItemContainerTest : test::EquipmentFixture {
  ItemContainerTest() {
    engine::BindTemplatePool<ui::ItemCard::Pool>(*container, "items/item_card", Canvas);
    LoadInventory(R"({
      "basic_items": [{"itemID": 3, "level": 3, "itemCount": 1}, {"itemID": 9, "level": 1, "itemCount": 2}]})");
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

  // One frame is enough here for the fill to end, yet too short for the cards to finish growing,
  // and the first test relies on both. A failed ASSERT leaves just this helper, so the calling
  // test runs on.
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

  // The same single frame now finds the faces at full size, so a refill skips the growth seen the
  // first time.
  Fill();
  for (const float scale : Faces()) EXPECT_FLOAT_EQ(scale, 1);
}

// A list waits for the icons of all its items, and then shows every card with its picture at once.
TEST_F(ItemContainerTest, AListWaitsForAllItsIconsAndShowsEachCardWithItsPicture) {
  sync.Put<items::GameItemsCollection>(R"([
    {"itemID": 3, "categoryID": 3, "starRating": 3, "iconID": "energy_battle"},
    {"itemID": 9, "categoryID": 3, "starRating": 4, "iconID": "energy_arena"}])");
  // Reloading after the records were put lets the controller rebuild its items with the new icon
  // IDs.
  Get<IEquipmentController>().Reload();
  List->LoadContainer({.ItemCategory = items::ItemCategory::Weapon});
  EXPECT_TRUE(List->IsFilling());
  EXPECT_TRUE(List->ItemCards().empty());
  // The cap of 60 frames turns a fill that never ends into a failed size check instead of a hang.
  for (int frame = 0; frame < 60 && List->IsFilling(); ++frame) Frames(1);
  ASSERT_EQ(List->ItemCards().size(), 2u);
  for (const auto& card : List->ItemCards()) {
    const auto picture = card->Node().FindDescendant("tile")->GetComponent<ui::ItemTile>()->Picture();
    EXPECT_TRUE(picture->ActiveSprite()) << *card->Item()->Id;
  }
}

/// A collection of three guards, the middle one at its last step.
struct ThreeGuards final : Object, crafting::IItemCollectionService {
  Entries GenerateCollectionItemData(items::ItemCategory, bool) override {
    Entries entries;
    // Guards 21, 22 and 23 are all locked and 22 alone gets the flag for the last step, so 21 and
    // 23 remain as guards that can be unlocked.
    for (const int id : {21, 22, 23}) {
      items::ItemData guard{.Id = id, .Unlocked = false};
      guard.GameItemData.CategoryID = static_cast<int>(items::ItemCategory::Guard);
      entries.emplace_back(guard, id == 22, std::vector<Shared<crafting::Costs>>{}, std::vector<items::ItemData>{},
                           backend::GSBalance{});
    }
    return entries;
  }
};

// Of the guards that can be unlocked, the equipment list's tutorial points at the first one, and only while it runs.
TEST_F(ItemContainerTest, TheTutorialPointsAtTheFirstGuardThatCanBeUnlocked) {
  // The binding is swapped before the second list is built; the fixture's List already exists and
  // takes no part in this test.
  container->Unbind<crafting::IItemCollectionService>();
  container->Bind<ThreeGuards>().As<crafting::IItemCollectionService>();
  const auto guards =
      engine::Instantiate<ui::ItemContainer>("items/item_container", Canvas, {.InjectFrom = *container});
  std::vector<std::pair<int, bool>> chosen;
  guards->OnTutorialCardChosen +=
      {this, [&](Ref<ui::ItemCard> card, bool unlockable) { chosen.emplace_back(*card->Item()->Id, unlockable); }};
  const auto fill = [&] {
    guards->LoadContainer({.ItemCategory = items::ItemCategory::Guard});
    for (int frame = 0; frame < 60 && guards->IsFilling(); ++frame) Frames(1);
    ASSERT_EQ(guards->ItemCards().size(), 3u);
  };

  fill();
  EXPECT_TRUE(chosen.empty());

  tutorial.InProgress = true;
  fill();
  // The first fill ran with the tutorial off and added nothing, so the one entry comes from the
  // second fill. Guard 23 would qualify too, but it comes later.
  EXPECT_THAT(chosen, testing::ElementsAre(std::pair(21, true)));
}

// A card of the collection carries the fitting of the first unit that wears its item, should two units wear it.
TEST_F(ItemContainerTest, ACollectionCardTakesTheFittingOfTheFirstWearer) {
  sync.Put<crafting::EquipmentCraftingDetailsCache>(
      R"([{"itemID": 1, "isHighestStarRating": true, "featuredCost": 7}])");
  LoadInventory(R"({
    "unique_items": [{"itemID": 1, "itemCount": 1, "unlocked": true}, {"itemID": 2, "itemCount": 1, "unlocked": true},
                     {"itemID": 8, "itemCount": 1, "unlocked": true}]})");
  const auto squad = Get<ISquadController>().Squad();
  ASSERT_GE(squad->Units.size(), 2u);
  // Both units wear the same pilot and differ in EquipmentId alone: unit 0 gets "first", unit 1
  // "second". The fittings are written straight into the units, without the controller's equip
  // path.
  for (const std::string fitting : {"first", "second"}) {
    items::ItemData pilot = Catalogue().Complete({.Id = Pilot, .Count = 1});
    pilot.EquipmentId = fitting;
    squad->Units[fitting == "first" ? 0 : 1]->SetItemByCategory(items::ItemCategory::Pilot, pilot);
  }
  List->LoadContainer({.ItemCategory = items::ItemCategory::Pilot});
  for (int frame = 0; frame < 60 && List->IsFilling(); ++frame) Frames(1);
  // Two wearers still make one card, since the collection shows the item and not each fitting of
  // it.
  ASSERT_EQ(List->ItemCards().size(), 1u);
  EXPECT_EQ(List->ItemCards().front()->Item()->EquipmentId, "first");
}

}  // namespace
}  // namespace corvane::guards
