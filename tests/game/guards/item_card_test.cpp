#include "game/items/widgets/item_card.h"

#include "equipment_fixture.h"
#include "game/items/item_signals.h"

namespace corvane::guards {
namespace {

class FakeScreen final : public Object, public items::IItemCardHost {
 public:
  bool IsInventoryPanelVisible() const override { return true; }
  items::ItemCategory CurrentItemCategory() const override { return items::ItemCategory::Guard; }
  Ref<engine::SceneObject> GetItemEquipTarget(items::ItemCategory) const override { return {}; }
  void EquipItem(const items::ItemData&, Callback<void(bool)>) override {}
  void RemoveItemFromCurrentUnit(const items::ItemData&) override {}
};

struct ItemCardTest : test::EquipmentFixture {
  /// A card in a slot of this name, with an item that it may drag.
  Ref<items::ItemCard> Card(std::string_view slotName, int itemId, bool isTiled) {
    const Ref<engine::SceneObject> slot = engine::InstantiateText(R"(<Object size="88 88"/>)", Canvas, {});
    slot->SetName(std::string(slotName));
    const Ref<items::ItemCard> card =
        engine::Instantiate<items::ItemCard>("items/item_card", slot, {.InjectFrom = *container});
    card->SetItem({.ItemData = items::ItemData{.Id = itemId, .Level = 1, .Count = 1},
                   .IsTiled = isTiled,
                   .Context = items::ItemCard::ContextType::UnitDetailsPanel,
                   .AddDragHandlerComponent = true,
                   .EquipmentView = Screen.GetRef()});
    return card;
  }

  static bool Shows(const Ref<items::ItemCard>& card, std::string_view name) {
    return card->Node().FindDescendant(name)->ActiveSelf();
  }

  Owned<FakeScreen> Screen = MakeOwned<FakeScreen>();
};

TEST_F(ItemCardTest, DuringTheTutorialTheGuardOfTheGuardSlotStaysOnItsUnit) {
  struct Case {
    std::string_view slot;
    int item;
    bool inTutorial;
    bool draggable;
  };
  for (const Case& c : {Case{"Guard Container", Guard, true, false}, Case{"Guard Container", Guard, false, true},
                        Case{"Guard Container", Weapon, true, true}, Case{"slots", Guard, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.slot << ", item " << c.item << ", tutorial " << c.inTutorial);
    tutorial.InProgress = c.inTutorial;
    EXPECT_EQ(Shows(Card(c.slot, c.item, true), "dragHandler"), c.draggable);
  }
}

TEST_F(ItemCardTest, ASelectedTiledGuardOrPilotIsFramedInTheShardStyle) {
  struct Case {
    int item;
    bool isTiled;
    bool shardStyle;
  };
  for (const Case& c :
       {Case{Guard, true, true}, Case{Pilot, true, true}, Case{Guard, false, false}, Case{Weapon, true, false}}) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << ", tiled " << c.isTiled);
    const Ref<items::ItemCard> card = Card("slots", c.item, c.isTiled);
    bus.Fire(items::ItemSelectedSignal{*card->Item()});
    EXPECT_EQ(Shows(card, "shardHighlight"), c.shardStyle);
    EXPECT_EQ(Shows(card, "highlight"), !c.shardStyle);

    bus.Fire(items::ItemCategoryChangeSignal{items::ItemCategory::Weapon});
    EXPECT_FALSE(Shows(card, "shardHighlight"));
    EXPECT_FALSE(Shows(card, "highlight"));
  }
}

}  // namespace
}  // namespace corvane::guards
