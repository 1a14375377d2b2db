/*
 * Checks a dropdown whose options may come later than the selection asked of it. ArrivingOptions
 * hands out a static value that the tests set: no value means that the options have not arrived,
 * an empty vector that they arrived with nothing in them. Dropdown shows the markup and returns
 * the control, and the tests then select, tap and compare the caption's term. The value is shared
 * by all tests, so it is reset before and after each.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/ui_fixture.h"
#include "game/ui/controls/kelmar_dropdown.h"
#include "support/log_capture.h"

namespace corvane::ui {

/// Options that arrive when the test says so, as the teams' options arrive with their data.
class ArrivingOptions final : public KelmarDropdownOptions {
 public:
  // Static because the markup creates the component, and a test can set the options before any
  // instance exists.
  static inline std::optional<std::vector<DropdownOption>> Options;
  std::optional<std::vector<DropdownOption>> GetOptions() override { return Options; }
};
CORVANE_COMPONENT(ArrivingOptions);

namespace {

using namespace engine;

class DropdownTest : public UiTest {
 protected:
  void SetUp() override { ArrivingOptions::Options.reset(); }
  void TearDown() override { ArrivingOptions::Options.reset(); }

  KelmarDropdown& Dropdown() {
    Show(R"(<Column at="tl 0 0" size="300 400"><OptionList id="dropdown" with="ArrivingOptions"/></Column>)");
    return Get<KelmarDropdown>("dropdown");
  }
  std::string Caption() { return Get<LocalizedText>("label").Term(); }
  /// The option buttons built; the template of one is inactive.
  int Buttons() { return int(Root->GetComponentsInChildren<DropdownButton>().size()); }

  // The ids start at 10, so an id mistaken for a position in the list would show up.
  const std::vector<DropdownOption> Languages{{10, "Settings/music", {}},
                                              {11, "Interface/Teams/button_public", {}},
                                              {12, "Interface/Teams/button_private", {}}};
};

TEST_F(DropdownTest, OptionsThatArriveLaterFillTheDropdownQuietly) {
  const test::LogCapture log;
  KelmarDropdown& dropdown = Dropdown();
  dropdown.SetCurrentSelection(12);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(dropdown.CurrentOptionId(), 12);
  EXPECT_FALSE(dropdown.IsFirstOptionSelected());
  EXPECT_TRUE(log.Texts(LogType::Error).empty());

  ArrivingOptions::Options = Languages;
  const Rect toggle = Box("toggleButton");
  Tap({toggle.X + toggle.Width / 2, toggle.Y + toggle.Height / 2});
  EXPECT_EQ(Buttons(), 3);
  EXPECT_EQ(Caption(), "Interface/Teams/button_private") << "the selection asked for while empty is kept";
  EXPECT_EQ(dropdown.CurrentOptionId(), 12);
  EXPECT_TRUE(log.Texts(LogType::Error).empty());

  // Were the options asked for again, this empty list would replace the three buttons.
  ArrivingOptions::Options = std::vector<DropdownOption>{};
  dropdown.SetCurrentSelection(11);
  EXPECT_EQ(Buttons(), 3) << "the options are read once";
  EXPECT_EQ(Caption(), "Interface/Teams/button_public");
}

TEST_F(DropdownTest, ASelectionAskedForBeforeTheOptionsFallsBackToTheFirstWhenNotListed) {
  KelmarDropdown& dropdown = Dropdown();
  dropdown.SetCurrentSelection(0);
  ArrivingOptions::Options = Languages;
  dropdown.SetCurrentSelection(99);
  EXPECT_EQ(Caption(), "Settings/music");
  // The caption falls back to the first option, but the id stays as it was asked for, so the two
  // differ after an unknown id.
  EXPECT_EQ(dropdown.CurrentOptionId(), 99);
  EXPECT_TRUE(dropdown.IsFirstOptionSelected());
}

TEST_F(DropdownTest, ATapBesideTheOpenListOrEscapeClosesIt) {
  ArrivingOptions::Options = Languages;
  Dropdown();
  const Rect toggle = Box("toggleButton");
  const glm::vec2 middle{toggle.X + toggle.Width / 2, toggle.Y + toggle.Height / 2};
  // The object "outside" is active just while the list is open, so it serves as the sign of that.
  const auto isOpen = [&] { return Get("outside").Node().ActiveSelf(); };

  Tap(middle);
  ASSERT_TRUE(isOpen());
  Tap({1000, 600});
  EXPECT_FALSE(isOpen());

  // The open list covers whatever else answers Escape, such as the header's back button.
  Engine.Seconds(1);
  Tap(middle);
  ASSERT_TRUE(isOpen());
  Post({.Type = InputEvent::Kind::KeyDown, .Code = Key::Escape});
  Engine.Frames();
  EXPECT_FALSE(isOpen());
}

TEST_F(DropdownTest, AnEmptyListIsAnError) {
  const test::LogCapture log;
  // Unlike a missing value, which the first test expects to pass without an error, an empty list
  // has to be logged as one.
  ArrivingOptions::Options = std::vector<DropdownOption>{};
  Dropdown().SetCurrentSelection(1);
  EXPECT_EQ(Buttons(), 0);
  EXPECT_FALSE(log.Texts(LogType::Error).empty());
}

}  // namespace
}  // namespace corvane::ui
