/*
 * Creates stat lines through the injected factory and checks what their child nodes show for a
 * given value, delta and comparison result. The fixture binds the template factory once; each test
 * then builds lines from a StatData and looks up child nodes by name to read their active flag,
 * text or colour.
 */
#include "game/items/widgets/stat.h"

#include "../guards/equipment_fixture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/ui/kelmar_button.h"

namespace corvane::items {
namespace {

struct StatTest : test::EquipmentFixture {
  StatTest() { engine::BindTemplateFactory<Stat::Factory>(*container, "items/stat"); }

  // Each call makes its own 300 by 40 parent under Canvas, so one test can hold several lines side
  // by side and compare them.
  Ref<Stat> Line(StatData data) {
    const Ref<engine::SceneObject> place = engine::InstantiateText(R"(<Object size="300 40"/>)", Canvas, {});
    return Get<Stat::Factory>().Create(place, std::move(data));
  }
  static bool Shows(const Ref<Stat>& line, std::string_view name) {
    // The name has to exist in the template, since the result is dereferenced directly. ActiveSelf
    // reads the node's own flag.
    return line->Node().FindDescendant(name)->ActiveSelf();
  }
  static const engine::Label& LabelOf(const Ref<Stat>& line, std::string_view name) {
    return *line->Node().FindDescendant(name)->GetComponent<engine::Label>();
  }
};

TEST_F(StatTest, TheLineShowsTheValueAndTheMarkerOfItsComparison) {
  using enum StatComparisonResult;
  struct Case {
    float value;
    float delta;
    StatComparisonResult result;
    std::string_view valueText;
    std::string_view marker;  // empty: none
    bool showsDelta;
  };
  // A value of 0 with Equal prints an empty text, not "0". AddedButNegative shows its delta but
  // none of the four markers.
  for (const Case& c :
       {Case{40, 0, Equal, "40", "", false}, Case{0, 0, Equal, "", "", false},
        Case{40, -2, GreaterThan, "40", "lossArrow", true}, Case{40, 5, LessThan, "40", "gainArrow", true},
        Case{12.5f, 0, Added, "12.5", "addedIcon", true}, Case{40, 0, Removed, "40", "removedIcon", true},
        Case{40, 3, AddedButNegative, "40", "", true}}) {
    SCOPED_TRACE(testing::Message() << c.value << " " << static_cast<int>(c.result));
    const Ref<Stat> line = Line({.Identifier = "kinetic", .Value = c.value, .DeltaValue = c.delta, .Result = c.result});
    EXPECT_EQ(LabelOf(line, "value").Text(), c.valueText);
    // Every marker is checked in every case, so a second one left on fails too. An empty c.marker
    // equals none of the names, which demands that all four are hidden.
    for (const std::string_view marker : {"gainArrow", "lossArrow", "addedIcon", "removedIcon"}) {
      EXPECT_EQ(Shows(line, marker), marker == c.marker) << marker;
    }
    EXPECT_EQ(Shows(line, "delta"), c.showsDelta);
  }
}

TEST_F(StatTest, ALossIsShownInTheLossColourAndANothingValueDimsTheIcon) {
  const Ref<Stat> loss =
      Line({.Identifier = "kinetic", .Value = 40, .DeltaValue = -2, .Result = StatComparisonResult::GreaterThan});
  const Ref<Stat> gain =
      Line({.Identifier = "kinetic", .Value = 40, .DeltaValue = 2, .Result = StatComparisonResult::LessThan});
  EXPECT_EQ(LabelOf(loss, "delta").Text(), "-2");
  // Only the difference is checked, so the colours themselves may change.
  EXPECT_NE(LabelOf(loss, "delta").GetColor(), LabelOf(gain, "delta").GetColor());

  const Ref<Stat> none = Line({.Identifier = "kinetic", .Value = 0});
  const Ref<Stat> some = Line({.Identifier = "kinetic", .Value = 1});
  EXPECT_NE(none->Node().FindDescendant("icon")->GetComponent<engine::Image>()->GetColor(),
            some->Node().FindDescendant("icon")->GetComponent<engine::Image>()->GetColor());
}

TEST_F(StatTest, DuringTheTutorialALineCannotBeTapped) {
  for (const bool inTutorial : {false, true}) {
    // The flag is set before the line is created, and each pass builds a new line.
    tutorial.InProgress = inTutorial;
    EXPECT_EQ(Line({.Identifier = "kinetic", .Value = 1})->GetComponent<ui::KelmarButton>()->IsInteractable(),
              !inTutorial);
  }
}

}  // namespace
}  // namespace corvane::items
