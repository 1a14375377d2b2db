/*
 * Drives buttons, toggles and sliders with posted pointer and key events and checks what they
 * report and how they look afterwards. A posted event takes effect before the next statement, so a
 * test reads as a sequence of gestures, and a press or drag stays down until its release is
 * posted. Polled input is checked in the same way, one event to a frame.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_fixture.h"

namespace corvane::engine {
namespace {

using Kind = InputEvent::Kind;

// Counts clicks through a listener. The count is shared by the buttons of a test and starts at 0
// for the next, as each test gets a fixture of its own.
class Controls : public UiTest {
 protected:
  Button& CountClicks(std::string_view id) {
    Button& button = Get<Button>(id);
    // Adds a listener and replaces none, so calling this twice for one button would count its
    // clicks double.
    button.OnClick += {Root, [this] { ++Clicks; }};
    return button;
  }

  int Clicks = 0;
};

TEST_F(Controls, AButtonActsOnReleaseOverItself) {
  Show("<CanvasGroup id='group'><Button id='it' at='tl' size='100'><Shape size='50'/></Button></CanvasGroup>");
  Button& button = CountClicks("it");
  Down({50, 50});
  EXPECT_EQ(button.CurrentState(), SelectionState::Pressed);
  EXPECT_EQ(Clicks, 0);
  Up({1, 1});
  EXPECT_EQ(Clicks, 1);

  // From here on nothing may count: a release outside the button, focus lost between press and
  // release, the right mouse button, a disabled event system and a group that is not interactable.
  Down({50, 50});
  Up({150, 50});
  Down({50, 50});
  Post({.Type = Kind::FocusLost});
  Up({50, 50});
  Post({.Type = Kind::PointerDown, .PointerId = RightMousePointer, .Position = OnScreen({50, 50})});
  Post({.Type = Kind::PointerUp, .PointerId = RightMousePointer, .Position = OnScreen({50, 50})});
  GetSystem<EventSystem>().SetEnabled(false);
  Tap({50, 50});
  // Turned on again first, so that it is the group alone that stops the last tap.
  GetSystem<EventSystem>().SetEnabled(true);
  Get<CanvasGroup>("group").SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(button.CurrentState(), SelectionState::Disabled);
  EXPECT_EQ(Clicks, 1);
}

TEST_F(Controls, AButtonMayDestroyItsScreen) {
  Show("<Button id='it'/>");
  // The listener destroys the tree that holds its own button while the click is still being
  // handled. The tap and the key after it must find nothing to act on.
  CountClicks("it").OnClick += {Root, [this] { Root->DestroyNow(); }};
  Tap({50, 50});
  Tap({50, 50});
  Post({.Type = Kind::KeyDown, .Code = Key::Enter});
  EXPECT_EQ(Clicks, 1);
}

TEST_F(Controls, EnterDoesNotReachACoveredButton) {
  Show("<Button id='it'/><Shape id='cover' active='false'/>");
  CountClicks("it");
  // The tap counts once and also makes this the button that Enter acts on, which gives the second
  // click.
  Tap({50, 50});
  Post({.Type = Kind::KeyDown, .Code = Key::Enter});
  EXPECT_EQ(Clicks, 2);
  Get("cover").SetActive(true);
  Post({.Type = Kind::KeyDown, .Code = Key::Enter});
  EXPECT_EQ(Clicks, 2);
}

TEST_F(Controls, DraggingAListIsNoClickOnItsRowButATapOnItsBarIs) {
  Show("<ScrollColumn><Button id='it' size='* 2000'><Bar at='t' size='* 400'/></Button></ScrollColumn>");
  Button& button = CountClicks("it");
  Tap({50, 50});
  EXPECT_EQ(Clicks, 1);
  Drag({50, 300}, {50, 200});
  // Asked while the pointer is still down: once the gesture scrolls the list, the row gives up its
  // press.
  EXPECT_NE(button.CurrentState(), SelectionState::Pressed);
  Up({50, 200});
  EXPECT_EQ(Clicks, 1);

  Tap({50, 50});
  EXPECT_EQ(Clicks, 1) << "the first tap only stops the list";
  Tap({50, 50});
  EXPECT_EQ(Clicks, 2);
}

TEST_F(Controls, TogglesOfAGroupExcludeEachOther) {
  Show(R"(<Row with="ToggleGroup">
            <Toggle id="a" size="*" isOn="true"><Object id="whenOn" name="mark"/></Toggle><Toggle id="b" size="*"/>
          </Row>)");
  Tap({1000, 50});
  // A second tap on the toggle that is on does not turn it off, so the group keeps one on.
  Tap({1000, 50});
  EXPECT_TRUE(Get<Toggle>("b").IsOn());
  EXPECT_FALSE(Get<Toggle>("a").IsOn());
  EXPECT_FALSE(Get("mark").Node().ActiveSelf());
}

TEST_F(Controls, ASliderReportsDragsAndClamping) {
  Show("<SliderBar id='it' at='tl' size='222 48' max='10' wholeNumbers='true'/>");
  Slider& slider = Get<Slider>("it");
  std::vector<float> values;
  slider.OnValueChanged += {Root, [&](float value) { values.push_back(value); }};
  Drag({73, 24}, {900, 300}, 1);
  Up({900, 300});
  slider.SetMaxValue(8);
  slider.SetValueWithoutNotify(2);
  // The drag reports 3 and then, past the right end, 10. Lowering the maximum clamps the value to
  // 8 and reports that, while the silent change to 2 adds nothing.
  EXPECT_THAT(values, testing::ElementsAre(3, 10, 8));
  // 2 of 8 is a quarter, and 50 is a quarter of a track of 200.
  EXPECT_EQ(slider.FillRect()->Width(), 50);
}

// A progress bar a hair above empty still shows a sliver, measured in units of its track however wide that becomes;
// at the lower limit it is empty, and a handle stays where the value is.
TEST_F(Controls, AMinimumFillKeepsALowValueInSight) {
  Show(
      "<Slider id='bar' at='tl' size='200 12' minimumFill='10' fillRect='fill'><Shape id='fill'/></Slider>"
      "<Slider id='knob' at='tl 0 40' size='200 12' minimumFill='10' direction='Left' fillRect='knobFill'"
      " handle='handle'><Shape id='knobFill'/><Shape id='handle' size='4'/></Slider>");
  Slider& bar = Get<Slider>("bar");
  bar.SetValue(0.01f);
  // The value alone would give 0.01 * 200 = 2, which is raised to the minimum of 10.
  EXPECT_FLOAT_EQ(bar.FillRect()->Width(), 10);
  bar.SetValue(0.5f);
  EXPECT_FLOAT_EQ(bar.FillRect()->Width(), 100);
  bar.SetValue(0);
  EXPECT_FLOAT_EQ(bar.FillRect()->Width(), 0);
  bar.SetValue(0.01f);
  Get("bar").SetWidth(400);
  // The value is not set again here. A minimum stored as a share of the old track, 10 of 200,
  // would have grown to 20.
  EXPECT_FLOAT_EQ(bar.FillRect()->Width(), 10);

  Slider& knob = Get<Slider>("knob");
  knob.SetValue(0.01f);
  EXPECT_FLOAT_EQ(knob.FillRect()->Width(), 10);
  EXPECT_FLOAT_EQ(knob.FillRect()->AnchorMax().x, 1);
  // The fill starts at the right end, so the handle stands at 1 - 0.01. The minimum fill would
  // have put it at 0.95.
  EXPECT_FLOAT_EQ(knob.HandleRect()->AnchorMin().x, 0.99f);
}

TEST_F(Controls, PolledInputLastsOneFrame) {
  const Input& input = Input::Current();
  Post({.Type = Kind::KeyDown, .Code = Key::Escape});
  EXPECT_TRUE(input.WasPressed(Key::Escape));
  Post({.Type = Kind::PointerDown, .PointerId = 0, .Position = {5, 5}});
  EXPECT_FALSE(input.WasPressed(Key::Escape));
  // No release was posted, so the key is still held though its press has passed.
  EXPECT_TRUE(input.IsHeld(Key::Escape));
  EXPECT_TRUE(input.WasPointerPressed());
  Post({.Type = Kind::PointerDown, .PointerId = 1, .Position = {90, 90}});
  Post({.Type = Kind::PointerUp, .PointerId = 0, .Position = {9, 5}});
  // An ended touch stays listed for the frame in which it ends, beside the one that did not move.
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Ended);
  EXPECT_EQ(input.Touches()[1].Phase, TouchPhase::Stationary);
  EXPECT_EQ(input.PointerPosition(), glm::vec2(9, 5));
  EXPECT_TRUE(input.WasPointerReleased());
}

}  // namespace
}  // namespace corvane::engine
