/*
 * Drives the drag handler of an item card by calling its pointer methods directly, with a fake
 * host that tells whether the inventory is visible and counts the items fitted and taken off. A
 * drag has to begin before it can end, and while it lasts it holds the global click block, so the
 * tests watch that block along with the handler's own state. Taps are checked through the order in
 * which the card's callback and the tooltip signal arrive.
 */
#include "game/guards/equipment/item_card_drag_handler.h"

#include <gtest/gtest.h>

#include "core/container.h"
#include "core/signal_bus.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "fake_card_host.h"
#include "game/ui/click_block.h"
#include "game/ui/popups/tooltip_displayer.h"
#include "game/ui/popups/tooltip_signal.h"
#include "support/test_engine.h"

namespace corvane::guards {
namespace {

struct ItemCardDragHandlerTest : testing::Test {
  ItemCardDragHandlerTest() {
    Services->Bind<SignalBus>();
    Services->Start();
  }
  // The block is static and outlives the fixture, so a test that fails in mid-drag would otherwise
  // leave it set for the next one.
  ~ItemCardDragHandlerTest() override { ui::ClickBlock::ResetBlock(); }

  Ref<ItemCardDragHandler> Make(bool isEquipSetup) {
    const Ref<ItemCardDragHandler> handler =
        engine::InstantiateText(R"(<Object with="ItemCardDragHandler" size="100"/>)", Canvas,
                                {.InjectFrom = Services.GetRef()})
            ->GetComponent<ItemCardDragHandler>();
    handler->Initialize(isEquipSetup, items::ItemData{.Id = 3, .Level = 1}, Screen.GetRef(), {}, {}, {});
    return handler;
  }

  // The press point is fixed at (600, 300), so At({600, 300}) means no travel and At({300, 300}) a
  // travel of 300 to the left.
  static engine::PointerEvent At(glm::vec2 position) {
    return {.Position = position, .PressPosition = {600, 300}, .IsDragging = true};
  }

  // Declared first and therefore destroyed last, after the container and the host that the
  // handlers were given.
  test::TestEngine Game;
  Ref<engine::SceneObject> Canvas = Game.Build("<Canvas/>");
  Owned<Container> Services = MakeOwned<Container>();
  Owned<test::FakeCardHost> Screen = MakeOwned<test::FakeCardHost>();
};

TEST_F(ItemCardDragHandlerTest, ADropAfterTheInventoryClosedReleasesButtonsAndChangesNothing) {
  for (const bool isEquipSetup : {true, false}) {
    const Ref<ItemCardDragHandler> handler = Make(isEquipSetup);
    Screen->Visible = true;
    handler->OnBeginDrag(At({600, 300}));
    EXPECT_TRUE(handler->IsDragging());
    EXPECT_TRUE(ui::ClickBlock::Block());

    // The host closes between the start and the drop. The drag still has to end and release the
    // block, in either direction, but nothing may be fitted or taken off.
    Screen->Visible = false;
    handler->OnEndDrag(At({300, 300}));
    Game.Seconds(1);
    EXPECT_FALSE(handler->IsDragging()) << isEquipSetup;
    EXPECT_FALSE(ui::ClickBlock::Block()) << isEquipSetup;
  }
  EXPECT_EQ(Screen->Fitted + Screen->TakenOff, 0);
}

// The handler fills the card and takes the click itself, so it has to pass the tap on to the line
// that lies under the pointer.
TEST_F(ItemCardDragHandlerTest, ATapRunsTheCardsOwnTapThenOpensTheTooltipOfTheStatLineUnderIt) {
  const Ref<engine::SceneObject> card = engine::InstantiateText(R"(
    <Object size="300 100" at="tl">
      <Pressable id="line" with="TooltipDisplayer" message="A line" size="* 40" at="t"/>
      <Object id="handler" hit="true" with="ItemCardDragHandler" size="*"/>
    </Object>)",
                                                                Canvas, {.InjectFrom = Services.GetRef()});
  // The rectangles read below are set by layout, which needs frames to run.
  Game.Frames(2);
  std::vector<std::string> order;
  Services->Resolve<SignalBus>()->Subscribe<ui::TooltipSignal>(
      {&*Screen, [&](const ui::TooltipSignal& tooltip) { order.push_back("tooltip " + tooltip.Message); }});
  const Ref<ItemCardDragHandler> handler = card->Find("handler")->GetComponent<ItemCardDragHandler>();
  handler->Initialize(true, items::ItemData{.Id = 3, .Level = 1}, Screen.GetRef(),
                      card->Find("line")->GetComponent<ui::TooltipDisplayer>(),
                      {&*Screen, [&] { order.push_back("card"); }}, {});

  const auto screenRect = [&](std::string_view id) {
    return engine::RectTransform::Of(card->Find(id).Get())->ScreenRect();
  };
  const glm::vec2 onLine = screenRect("line").Center();
  handler->OnPointerClick({.Position = onLine});
  EXPECT_EQ(order, (std::vector<std::string>{"card", "tooltip A line"}));

  // Below the line only the card's own tap runs.
  order.clear();
  const glm::vec2 top = screenRect("handler").PointAt({0.5f, 0.05f});
  const glm::vec2 bottom = screenRect("handler").PointAt({0.5f, 0.95f});
  // Takes whichever point is farther from the line, so the test does not depend on which way the y
  // axis runs. In a card 100 high the line's middle is 20 from the top; the two points, 5 and 95
  // from the top, are 15 and 75 away from it, and the farther one is clear of the line.
  handler->OnPointerClick({.Position = glm::distance(top, onLine) > glm::distance(bottom, onLine) ? top : bottom});
  EXPECT_EQ(order, (std::vector<std::string>{"card"}));
}

TEST_F(ItemCardDragHandlerTest, NoDragStartsWhileTheInventoryIsClosedOrWithoutAnItem) {
  const Ref<ItemCardDragHandler> handler = Make(true);
  Screen->Visible = false;
  handler->OnBeginDrag(At({600, 300}));
  EXPECT_FALSE(handler->IsDragging());

  Screen->Visible = true;
  // The same handler is set up again without an item, now with the host visible, so that the
  // missing item is the only reason left to refuse. A refused drag must not take the click block
  // either.
  handler->Initialize(true, std::nullopt, Screen.GetRef(), {}, {}, {});
  handler->OnBeginDrag(At({600, 300}));
  EXPECT_FALSE(handler->IsDragging());
  EXPECT_FALSE(ui::ClickBlock::Block());
}

}  // namespace
}  // namespace corvane::guards
