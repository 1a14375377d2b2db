/*
 * Labels are built from markup on a canvas, and frames are run before a test sees them, so that
 * text, height and links are checked as laid out.
 */
#include "engine/text/label.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/text.h"
#include "engine/scene/markup.h"
#include "engine/text/localized_text.h"
#include "support/test_engine.h"

namespace corvane::engine {
namespace {

class LabelTest : public testing::Test {
 protected:
  Label& Build(std::string_view xml) {
    Label& label = *_engine.Build(fmt::format("<Canvas>{}</Canvas>", xml)).GetComponentInChildren<Label>();
    _engine.Frames();
    return label;
  }

  test::TestEngine _engine;
};

TEST_F(LabelTest, ATermAttributeMakesItLocalized) {
  const Label& label = Build(R"(<Label term="German" upper="true"/>)");
  EXPECT_EQ(label.GetComponent<LocalizedText>()->Term(), "German");
  EXPECT_EQ(label.ShownText(), "DEUTSCH");
}

// The written b tags stay text, nine characters in all, and the icon counts as the tenth though
// ShownText leaves it out.
TEST_F(LabelTest, ALiteralLabelReadsOnlyItsPreprocessorsTags) {
  Label& label = Build(R"(<Label literal="true"/>)");
  label.SetPreprocessor([](const std::string& text) { return ReplaceAll(text, ":star:", "<icon=star>"); });
  label.SetText("<b>hi</b>:star:");
  EXPECT_EQ(label.ShownText(), "<b>hi</b>");
  EXPECT_EQ(label.CharacterCount(), 10);
}

TEST_F(LabelTest, FontMaterialsComeFromTheThemeByName) {
  EXPECT_GT(Build(R"(<Label fontMaterial="outlined"/>)").GetFontMaterial().OutlineWidth, 0);
  EXPECT_EQ(FontMaterial::Named("plain"), FontMaterial());
  EXPECT_THROW(Build(R"(<Label fontMaterial="gilded"/>)"), MarkupError);
}

// One line is 25 high with 4 of padding above and below: 33. Each thunder takes a line of its own,
// which makes 3 * 25 + 8 = 83 at an unchanged size.
TEST_F(LabelTest, AnAutomaticHeightFollowsTheText) {
  Label& label = Build(R"(<Label size="120 auto" fontSize="20" wrap="true" padding="4" text="one"/>)");
  EXPECT_EQ(label.GetRect().Height(), 33);
  label.SetText("thunder thunder thunder");
  _engine.Frames();
  EXPECT_EQ(label.GetRect().Height(), 83);
  EXPECT_EQ(label.Layout().Size, 20);
}

// Screen points count y upwards: 600 meets the label and 630 passes above it. The middle of the
// text is the word between the links, and 95 plus the width is 5 short of its end.
TEST_F(LabelTest, FindsTheLinkUnderAScreenPoint) {
  Label& label = Build(R"(<Label at="tl 100 100" size="400 40" fontSize="20"/>)");
  label.SetText("<link=\"first\">WWW</link> and <link=\"last\">WWW</link>");
  EXPECT_EQ(label.LinkAt({110, 600}), "first");
  EXPECT_EQ(label.LinkAt({100 + label.RenderedSize().x / 2, 600}), std::nullopt);
  EXPECT_EQ(label.LinkAt({95 + label.RenderedSize().x, 600}), "last");
  EXPECT_EQ(label.LinkAt({110, 630}), std::nullopt);
}

}  // namespace
}  // namespace corvane::engine
