/*
 * Checks what an item card shows for its item and when it lets itself be dragged, using the real
 * card template and a fake equipment screen. SetItem decides the whole look, from the drag handler
 * to the highlight style, the amount and the lock, and the tests read it back from named child
 * nodes. For drags the fixture counts the drag state signals that report a start, since a card
 * only moves once its handler accepts the direction and the distance.
 */
#include "game/ui/cards/item_card.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "equipment_fixture.h"
#include "fake_card_host.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/equipment/item_card_drag_handler.h"
#include "game/items/item_signals.h"
#include "game/ui/cards/item_card_drag_dummy.h"
#include "support/log_capture.h"

namespace corvane::guards {
namespace {

struct ItemCardTest : test::EquipmentFixture {
  ItemCardTest() {
    // Adds 1 for a signal that reports a start and 0 for one that reports an end, so Started is
    // the number of drags that really moved a card.
    bus.Subscribe<items::ItemCardDragStateSignal>(
        {this, [this](const items::ItemCardDragStateSignal& signal) { Started += signal.State; }});
  }

  /// A card in a slot of this name, with an item that it may drag.
  Ref<ui::ItemCard> Card(std::string_view slotName, int itemId, bool isTiled) {
    const Ref<engine::SceneObject> slot = engine::InstantiateText(R"(<Object size="88 88"/>)", Canvas, {});
    // The name is set before the card is created in the slot, because whether the tutorial pins a
    // guard depends on it.
    slot->SetName(std::string(slotName));
    const Ref<ui::ItemCard> card =
        engine::Instantiate<ui::ItemCard>("items/item_card", slot, {.InjectFrom = *container});
    card->SetItem({.ItemData = items::ItemData{.Id = itemId, .Level = 1, .Count = 1},
                   .IsTiled = isTiled,
                   .Context = ui::ItemCard::ContextType::UnitDetailsPanel,
                   .AddDragHandlerComponent = true,
                   .EquipmentView = Screen.GetRef()});
    return card;
  }

  /// The handler of a card on the unit, or of one to fit onto it, that counts the drags which it reports as started.
  Ref<ItemCardDragHandler> Handler(bool isEquipSetup) {
    const Ref<ui::ItemCard> card = Card("slots", Weapon, false);
    // Sets the same card up a second time, now with the direction of the drag, and keeps the item
    // that it already holds.
    card->SetItem({.ItemData = card->Item(),
                   .AddDragHandlerComponent = true,
                   .IsDragEquipSetup = isEquipSetup,
                   .EquipmentView = Screen.GetRef()});
    return card->Node().FindDescendant("dragHandler")->GetComponent<ItemCardDragHandler>();
  }

  /// Drags from the middle of the screen through these points, and lets the card settle.
  int Drag(const Ref<ItemCardDragHandler>& handler, std::initializer_list<glm::vec2> moves) {
    Started = 0;
    const glm::vec2 start{600, 300};
    const auto at = [&](glm::vec2 move) {
      return engine::PointerEvent{.Position = start + move, .PressPosition = start, .IsDragging = true};
    };
    handler->OnBeginDrag(at({}));
    for (const glm::vec2 move : moves) handler->OnDrag(at(move));
    handler->OnEndDrag(at(*(moves.end() - 1)));
    Frames(90);
    return Started;
  }

  // Looks at the node's own flag only, so a node below a hidden parent can still count as shown.
  static bool Shows(const Ref<ui::ItemCard>& card, std::string_view name) {
    return card->Node().FindDescendant(name)->ActiveSelf();
  }

  Owned<test::FakeCardHost> Screen = MakeOwned<test::FakeCardHost>();
  int Started = 0;
};

TEST_F(ItemCardTest, DuringTheTutorialTheGuardOfTheGuardSlotStaysOnItsUnit) {
  struct Case {
    std::string_view slot;
    int item;
    bool inTutorial;
    bool draggable;
  };
  // The guard is pinned only when all three hold: the guard slot, a guard in it and a running
  // tutorial. Each later case changes one of them and the card can be dragged again.
  for (const Case& c : {Case{"Guard Container", Guard, true, false}, Case{"Guard Container", Guard, false, true},
                        Case{"Guard Container", Weapon, true, true}, Case{"slots", Guard, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.slot << ", item " << c.item << ", tutorial " << c.inTutorial);
    tutorial.InProgress = c.inTutorial;
    EXPECT_EQ(Shows(Card(c.slot, c.item, true), "dragHandler"), c.draggable);
  }
}

TEST_F(ItemCardTest, OnlyACardThatCouldBeDraggedReportsThatTheTutorialPinsItsGuard) {
  tutorial.InProgress = true;
  const Ref<ui::ItemCard> card = Card("Guard Container", Guard, true);
  for (const bool withScreen : {true, false}) {
    SCOPED_TRACE(withScreen ? "with the equipment screen" : "without a screen");
    // Started after the card was built, and anew in each round, so that an error logged while
    // building it is not counted.
    const test::LogCapture logged;
    card->SetItem({.ItemData = card->Item(),
                   .IsTiled = true,
                   .AddDragHandlerComponent = true,
                   .EquipmentView = withScreen ? Screen.GetRef() : nullptr});
    EXPECT_EQ(logged.Texts(LogType::Error).size(), withScreen ? 1U : 0U);
    EXPECT_FALSE(Shows(card, "dragHandler"));
  }
}

TEST_F(ItemCardTest, ASelectedTiledGuardOrPilotIsFramedInTheShardStyle) {
  struct Case {
    int item;
    bool isTiled;
    bool shardStyle;
  };
  // The shard style takes both a tiled card and a guard or pilot: an untiled guard and a tiled
  // weapon each fall back to the plain highlight. Exactly one of the two frames may show.
  for (const Case& c :
       {Case{Guard, true, true}, Case{Pilot, true, true}, Case{Guard, false, false}, Case{Weapon, true, false}}) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << ", tiled " << c.isTiled);
    const Ref<ui::ItemCard> card = Card("slots", c.item, c.isTiled);
    bus.Fire(items::ItemSelectedSignal{*card->Item()});
    EXPECT_EQ(Shows(card, "shardHighlight"), c.shardStyle);
    EXPECT_EQ(Shows(card, "highlight"), !c.shardStyle);

    // A change of category has to clear the selection frame, whichever style it had.
    bus.Fire(items::ItemCategoryChangeSignal{items::ItemCategory::Weapon});
    EXPECT_FALSE(Shows(card, "shardHighlight"));
    EXPECT_FALSE(Shows(card, "highlight"));
  }
}

TEST_F(ItemCardTest, AFreePieceShowsItsPlainCountAndAWornOneIsLockedInstead) {
  struct Case {
    int item;
    std::optional<int> count;
    bool isEquipped;
    std::string_view amount;  // empty: no amount shown
  };
  // Being worn wins over the count: three worn weapons show the lock and no amount. A single free
  // weapon still shows its "1", while pilots and guards show no amount even when they are free.
  for (const Case& c : {Case{Weapon, 1, false, "1"}, Case{Weapon, 12, false, "12"}, Case{Weapon, 3, true, ""},
                        Case{Pilot, 1, false, ""}, Case{Guard, 2, false, ""}}) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << ", equipped " << c.isEquipped);
    const Ref<ui::ItemCard> card =
        engine::Instantiate<ui::ItemCard>("items/item_card", Canvas, {.InjectFrom = *container});
    card->SetItem({.ItemData = items::ItemData{.Id = c.item, .Level = 1, .Count = c.count},
                   .IsTiled = true,
                   .IsEquipped = c.isEquipped});
    const engine::Label& amount = *card->Node().FindDescendant("amount")->GetComponent<engine::Label>();
    // The label's parent is what gets switched off, so its state is checked instead of that of the
    // label.
    EXPECT_EQ(amount.Node().GetParent()->ActiveSelf(), !c.amount.empty());
    if (!c.amount.empty()) EXPECT_EQ(amount.Text(), c.amount);
    EXPECT_EQ(Shows(card, "lockedPanel"), c.isEquipped);
  }
}

TEST_F(ItemCardTest, TheGhostOfADraggableCardIsItsItemInTheQualityFrameWithoutStars) {
  const Ref<ui::ItemCard> card = Card("slots", FineWeapon, true);
  const Ref<engine::SceneObject> ghost = card->Node().FindDescendant("ghost");
  ASSERT_TRUE(ghost->GetComponent<ui::ItemCardDragDummy>()->Item());
  EXPECT_EQ(ghost->GetComponent<ui::ItemCardDragDummy>()->Item()->Id, FineWeapon);
  const data::QualityAssets quality = Get<data::UiAssetService>().GetQualityAssets(card->Item());
  EXPECT_EQ(ghost->FindDescendant("border")->GetComponent<engine::Image>()->GetSprite(), quality->Border);
  const engine::SceneObject& stars = *ghost->FindDescendant("stars");
  for (int i = 0; i < stars.ChildCount(); ++i) EXPECT_FALSE(stars.Child(i).ActiveSelf());
  // The ghost is filled in along with the card but stays hidden, as no drag has begun.
  EXPECT_FALSE(ghost->ActiveSelf());
}

TEST_F(ItemCardTest, TheCardMovesOnceItHasTravelledMoreThanItsOffsetTheWayItGoes) {
  // The inventory lies to the right of the unit: fitting drags to the left, taking off to the right.
  struct Case {
    bool isEquipSetup;
    float travel;
    int moves;
  };
  // The offset is 50 and has to be exceeded: -50 does not move a card that is to be fitted, -50.5
  // does. A travel of 120 the wrong way does nothing, however far it goes.
  for (const Case& c :
       {Case{true, -50, 0}, Case{true, -50.5f, 1}, Case{true, 120, 0}, Case{false, 50.5f, 1}, Case{false, -120, 0}}) {
    SCOPED_TRACE(testing::Message() << "equip " << c.isEquipSetup << ", travel " << c.travel);
    EXPECT_EQ(Drag(Handler(c.isEquipSetup), {{c.travel, 0}}), c.moves);
  }
}

TEST_F(ItemCardTest, AFittingDragThatFirstStraysUpOrDownNeverMovesTheCard) {
  struct Case {
    bool isEquipSetup;
    float strayY;
    int moves;
  };
  // A stray of 100 is still allowed and 101 is too much, upwards or downwards. It counts only for
  // fitting, so taking off with 101 still moves the card.
  for (const Case& c : {Case{true, 100, 1}, Case{true, 101, 0}, Case{true, -101, 0}, Case{false, 101, 1}}) {
    SCOPED_TRACE(testing::Message() << "equip " << c.isEquipSetup << ", stray " << c.strayY);
    const float across = c.isEquipSetup ? -120 : 120;
    // The first point strays with just 10 across, short of the offset of 50, so the card has not
    // moved when the stray is judged. The second point is level again and far enough, which shows
    // that a drag once refused stays refused.
    EXPECT_EQ(Drag(Handler(c.isEquipSetup), {{-10, c.strayY}, {across, 0}}), c.moves);
  }
}

}  // namespace
}  // namespace corvane::guards
