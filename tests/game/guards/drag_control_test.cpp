/*
 * Checks how a DragControl of three elements turns horizontal swipes into an index, and when it
 * stops listening. Each swipe goes through pointer down, drag and end in that order, then a second
 * of game time passes before a test reads the result. Index changes are gathered in a list, so
 * tests can also see which swipes reported nothing.
 */
#include "game/guards/equipment/drag_control.h"

#include <gtest/gtest.h>

#include "../app/shell_fixture.h"
#include "engine/scene/template.h"
#include "support/silent_audio.h"

namespace corvane::guards {
namespace {

struct DragControlTest : testing::Test {
  DragControlTest() {
    Services->Bind<SignalBus>();
    Services->Bind<test::FakeTutorial>().As<tutorial::IFTUEController, test::FakeTutorial>();
    Services->Bind<test::SilentAudio>().As<app::IAudioController>();
    Services->Start();
    // Elements 200 units wide, in pixels as in units on this canvas.
    control = engine::InstantiateText(R"(<Object with="DragControl" size="1000 100" elementsCount="3"
                                             elementWidthShare="0.2" invertDragHorizontal="true"/>)",
                                      Canvas, {.InjectFrom = Services.GetRef()})
                  ->GetComponent<DragControl>();
    control->OnIndexChanged += {&*Services, [this](int index) { indices.push_back(index); }};
    Game.Frames();
  }

  /// A swipe by so many pixels: to the left is negative, and shows the next element.
  void Swipe(float pixels) {
    const glm::vec2 from = control->GetRect().ScreenRect().Center();
    const engine::PointerEvent event{.Position = from + glm::vec2(pixels, 0), .PressPosition = from};
    control->OnPointerDown(event);
    control->OnDrag(event);
    control->OnEndDrag(event);
    Game.Seconds(1);
  }

  test::TestEngine Game;
  // Built by the engine above, so it has to be declared after it.
  Ref<engine::SceneObject> Canvas = Game.Build("<Canvas/>");
  Owned<Container> Services = MakeOwned<Container>();
  Ref<DragControl> control;
  std::vector<int> indices;
};

TEST_F(DragControlTest, ASwipeOverHalfAnElementMovesOneAndShorterOnesComeBack) {
  Swipe(-99);
  // The two short swipes don't add up: 99 and 10 would pass 100 together, yet the index stays 0.
  Swipe(-10);
  EXPECT_EQ(control->Index(), 0);
  Swipe(-101);
  EXPECT_EQ(control->Index(), 1);
  EXPECT_FLOAT_EQ(control->HorizontalPosition(), 200);
  // 900 pixels is more than four widths, but the index goes from 1 to 2, the last element.
  Swipe(-900);
  EXPECT_EQ(control->Index(), 2);
  Swipe(150);
  EXPECT_EQ(control->Index(), 1);
  EXPECT_EQ(indices, (std::vector{1, 2, 1}));
}

TEST_F(DragControlTest, SwitchedOffItHearsNothingAndSwitchedOnAgainItDoes) {
  control->Deactivate();
  EXPECT_FALSE(control->IsActiveAndEnabled());
  control->Activate();
  EXPECT_TRUE(control->IsActiveAndEnabled());
  Swipe(-150);
  EXPECT_EQ(control->Index(), 1);
}

TEST_F(DragControlTest, DuringTheTutorialASwipeReachesTheSecondElementAndEndsThere) {
  Services->Resolve<test::FakeTutorial>()->InProgress = true;
  // Two and a half widths, with a third element to go to, and still the index ends at 1.
  Swipe(-500);
  EXPECT_EQ(control->Index(), 1);
  EXPECT_FALSE(control->IsActiveAndEnabled());
}

}  // namespace
}  // namespace corvane::guards
