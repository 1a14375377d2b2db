/*
 * Works text fields, a password field, a text area and a dropdown by posted pointer, key and text
 * events, as a user would. Each event gets its own frames, so the controls have acted on it before
 * the next one comes. All the tests share one canvas layout, built with the fixture, and the
 * callbacks put what they hear into one list, whose order is then checked. Points here are screen
 * coordinates, which grow upwards from the bottom.
 */
#include <gmock/gmock.h>

#include "engine/input/event_system.h"
#include "engine/text/label.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

class TextControlsTest : public testing::Test {
 protected:
  // The controls need a layout before a tap can be aimed at the middle of one.
  void SetUp() override { _engine.Frames(); }

  void Post(const InputEvent& event) {
    _engine.Engine.GetWindow().Post(event);
    _engine.Frames();
  }
  void Tap(glm::vec2 point) {
    Post({.Type = Kind::PointerDown, .Position = point});
    Post({.Type = Kind::PointerUp, .Position = point});
  }
  void Tap(const UiComponent& target) { Tap(target.GetRect().ScreenRect().Center()); }
  void Type(std::string text) { Post({.Type = Kind::Text, .Text = std::move(text)}); }
  void Press(Key key, bool control = false) {
    Post({.Type = Kind::KeyDown, .Code = key, .Control = control});
    Post({.Type = Kind::KeyUp, .Code = key});
  }
  // The name must belong to a part of the canvas that carries a T, since the result is
  // dereferenced unchecked.
  template <class T>
  T& Part(std::string_view name) {
    return *_root.Find(name)->GetComponent<T>();
  }

  // The engine comes before the members that are built from it, as members are initialised in the
  // order of their declaration.
  test::TestEngine _engine;
  // The parked field lies at 5000, far off the screen, for the test of Tab. The dropdown sits in
  // the bottom corner, where a list has no room to open downwards.
  SceneObject& _root = _engine.Build(R"(
    <Canvas>
      <TextField id="first" at="tl 20 20" size="200 48"/>
      <TextField id="parked" at="tl 5000 20" size="200 48"/>
      <TextField id="secret" at="tl 20 100" size="200 48" password="true"/>
      <TextArea id="notes" at="tl 20 180" size="200 120"/>
      <Select id="choice" at="br 20 20" size="200 48"/>
    </Canvas>)");
  InputField& _first = Part<InputField>("first");
  InputField& _secret = Part<InputField>("secret");
  Dropdown& _choice = Part<Dropdown>("choice");
  std::vector<std::string> _heard;
};

TEST_F(TextControlsTest, EnterSubmitsAndEscapePutsTheTextBack) {
  _first.OnEndEdit += {&_first, [this](const std::string& text) { _heard.push_back("end " + text); }};
  _first.OnSubmitted += {&_first, [this](const std::string& text) { _heard.push_back("submit " + text); }};
  Tap(_first);
  Type("<b>Ada");
  Press(Key::Enter);
  // The tag is shown as typed and not read as markup.
  EXPECT_EQ(_first.TextLabel()->ShownText(), "<b>Ada");
  // Enter has ended the edit, so the field takes no text until Select begins a new one.
  Type("unheard");
  _first.Select();
  Type("!");
  Press(Key::Escape);
  EXPECT_TRUE(_first.WasCanceled());
  // Escape also ends the edit, with the text from before the exclamation mark and without a
  // submit. On Enter, the end is heard before the submit.
  EXPECT_THAT(_heard, ElementsAre("end <b>Ada", "submit <b>Ada", "end <b>Ada"));
}

TEST_F(TextControlsTest, TabSkipsAParkedFieldAndAPasswordIsNeitherShownNorCopied) {
  Window& window = _engine.Engine.GetWindow();
  window.SetClipboard("pä");
  Tap(_first);
  Press(Key::Tab);
  ASSERT_TRUE(_secret.IsFocused() && window.IsTextInputActive());
  // Pasting into a password is allowed. Cutting is not: with everything selected, the later
  // Control+X must change neither the text nor the clipboard.
  Press(Key::V, true);
  Type("x");
  Press(Key::A, true);
  Press(Key::X, true);
  EXPECT_EQ(_secret.Text(), "päx");
  // One dot stands for each character, not each byte: the text has three characters but takes four
  // bytes in UTF-8.
  EXPECT_EQ(_secret.TextLabel()->ShownText(), "•••");
  EXPECT_EQ(window.Clipboard(), "pä");
}

TEST_F(TextControlsTest, ALongTextScrollsWithItsCaret) {
  Tap(_first);
  Type(std::string(80, 'w'));
  const Label& label = *_first.TextLabel();
  // The caret after the last of the 80 letters is taken from the layout to the screen through the
  // label, which is what moves when the field scrolls.
  const glm::vec2 caret = label.GetRect().LocalToScreen(label.LayoutToLocal({label.Layout().CaretX(80), 20}));
  EXPECT_TRUE(_first.GetRect().ContainsScreenPoint(caret));
  Press(Key::Home);
  EXPECT_EQ(label.GetRect().AnchoredPosition(), glm::vec2(0));
}

TEST_F(TextControlsTest, AMultiLineFieldTakesEnterAndMovesByLines) {
  InputField& notes = Part<InputField>("notes");
  Tap(notes);
  Type("one");
  Press(Key::Enter);
  Type("two");
  // The caret goes from the end of the second line to the first, and End then puts it before the
  // line break.
  Press(Key::Up);
  Press(Key::End);
  Type("!");
  EXPECT_EQ(notes.Text(), "one!\ntwo");
}

TEST_F(TextControlsTest, ADropdownOpensOnScreenPicksAndClosesAtATapOutside) {
  _choice.SetOptions({"a", "b", "c"});
  _choice.OnValueChanged += {&_choice, [this](int index) { _heard.push_back(_choice.Options()[index]); }};
  Tap(_choice);
  // The rows are looked up after the tap, when the list is open.
  const auto rows = _choice.GetComponentsInChildren<Toggle>();
  ASSERT_EQ(rows.size(), 3u);
  // The last row lies above the header's upper edge, so the whole list has opened upwards.
  EXPECT_GT(rows[2]->GetRect().ScreenRect().Y, _choice.GetRect().ScreenRect().YMax());
  Tap(*rows[2]);
  EXPECT_FALSE(_choice.IsOpen());

  Tap(_choice);
  // The tap outside only closes the list: the field under it gets no focus, and no change is
  // reported.
  Tap(_first);
  EXPECT_FALSE(_choice.IsOpen() || _first.IsFocused());
  EXPECT_THAT(_heard, ElementsAre("c"));
}

// A press on a row that turns into a drag gives the row the focus without picking it; the list must still close at
// the back key, which the header's back button, covered by the list, would never get.
TEST_F(TextControlsTest, AnOpenDropdownClosesAtEscapeWhicheverOfItsPartsHasTheFocus) {
  _choice.SetOptions({"a", "b", "c"});
  Tap(_choice);
  const auto rows = _choice.GetComponentsInChildren<Toggle>();
  ASSERT_EQ(rows.size(), 3u);
  const glm::vec2 from = rows[1]->GetRect().ScreenRect().Center();
  Post({.Type = Kind::PointerDown, .Position = from});
  // A move of 40 is enough to make the press a drag, so the release picks nothing.
  Post({.Type = Kind::PointerMove, .Position = from + glm::vec2(0, 40)});
  Post({.Type = Kind::PointerUp, .Position = from + glm::vec2(0, 40)});
  ASSERT_TRUE(_choice.IsOpen());
  // Without this the test would prove nothing new, as Escape would go to the header itself.
  ASSERT_NE(GetSystem<EventSystem>().Selected().Get(), &_choice.Node());
  Press(Key::Escape);
  EXPECT_FALSE(_choice.IsOpen());
  EXPECT_EQ(_choice.Value(), 0);
}

}  // namespace
}  // namespace corvane::engine
