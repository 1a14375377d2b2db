/*
 * Checks where markup puts things, by comparing the boxes of named objects with rectangles worked
 * out by hand. Boxes are measured from the top left corner, with y growing downwards, on a screen
 * of 1280 by 720 unless the window is resized. The later tests change a size or switch an object
 * off and check that the layout follows, some after a frame and some at once.
 */
#include "engine/scene/markup.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/ui_fixture.h"

namespace corvane::engine {
namespace {

using Layout = UiTest;

TEST_F(Layout, PlacementAttributes) {
  // Margins run left, top, right, bottom: 1280 - 24 - 8 = 1248 and 720 - 80 - 16 = 624. Offsets
  // count inwards from the named corner: 1280 - 24 - 100 = 1156. A quarter of the width is 320,
  // which margins of 8 and 24 reduce to 288, starting at 960 + 8. A pivot given apart from the
  // corner leaves the box where it was.
  const std::pair<std::string_view, Rect> cases[]{
      {"", {0, 0, 1280, 720}},
      {"margin='24 80 8 16'", {24, 80, 1248, 624}},
      {"at='tl 24 80' size='200 48'", {24, 80, 200, 48}},
      {"at='br 24 16' size='100'", {1156, 604, 100, 100}},
      {"at='c 10 20' size='100'", {600, 330, 100, 100}},
      {"at='t' size='* 64' margin='24 8'", {24, 8, 1232, 64}},
      {"at='r' size='25% *' margin='8 0 24 0'", {968, 0, 288, 720}},
      {"at='tl 24 80' size='200 48' pivot='c'", {24, 80, 200, 48}},
  };
  for (const auto& [attributes, expected] : cases) {
    Show(fmt::format("<Object id='it' {}/>", attributes));
    EXPECT_EQ(Box("it"), expected) << attributes;
  }
}

TEST_F(Layout, FaultyPlacementIsReported) {
  for (const auto* attributes : {"at='top'", "at='tl 4'", "size='1 2 3'", "size='wide'", "margin='1 2 3'", "size=''"}) {
    EXPECT_THROW(Show(fmt::format("<Object {}/>", attributes)), MarkupError) << attributes;
  }
}

TEST_F(Layout, TheReferenceAreaAlwaysShows) {
  Show("<Object id='corner' at='br' size='100'/>");
  Engine.Engine.GetWindow().Resize({2340, 1080});
  Engine.Frames();
  // The smaller of the two scales counts: 2340 / 1280 is about 1.83 and 1080 / 720 is 1.5, so 100
  // units become 150 pixels.
  EXPECT_EQ(Box("corner"), (Rect{2190, 930, 150, 150}));
  Engine.Engine.GetWindow().Resize({1024, 768});
  Engine.Frames();
  // Here the width decides, with 1024 / 1280 = 0.8, and 768 / 0.8 gives a height of 960.
  EXPECT_EQ(Root->GetComponent<RectTransform>()->Size(), glm::vec2(1280, 960));
}

TEST_F(Layout, RowSharesWhatIsLeftAndClosesGaps) {
  Show(R"(<Row at="tl" size="440 100" padding="10" gap="10">
            <Object id="a" size="100 40"/><Object id="b" size="*"/><Object id="c" size="2* *"/>
            <Object id="free" at="tr" size="20" ignoreLayout="true"/>
          </Row>)");
  EXPECT_EQ(Box("a"), (Rect{10, 30, 100, 40}));
  // Of 440, the padding takes 20, the gaps 20 and "a" 100. The 300 left are split one to two, so
  // "b" gets 100 and "c" 200.
  EXPECT_EQ(Box("b"), (Rect{120, 10, 100, 80}));
  EXPECT_EQ(Box("c"), (Rect{230, 10, 200, 80}));
  EXPECT_EQ(Box("free"), (Rect{420, 0, 20, 20}));

  Get("b").SetActive(false);
  Get("a").SetWidth(50);
  Engine.Frames();
  // With "b" its gap goes too: 440 - 20 - 50 - 10 = 360.
  EXPECT_EQ(Box("c"), (Rect{70, 10, 360, 80}));
}

TEST_F(Layout, AShareStopsAtItsMostAndLeavesTheRestToTheAlignment) {
  Show(R"(<Column at="tl" size="200 400" gap="10" align="c">
            <Object id="top" size="* 40"/>
            <Row id="held" size="*" LayoutElement.maxHeight="150">
              <Object id="across" LayoutElement.maxHeight="100"/>
            </Row>
            <Object id="grows" size="* *"/>
          </Column>)");
  // The 340 left would be shared 170 each; the held row takes its most, the other share keeps its own, and the 20 left
  // over are split above and below.
  EXPECT_EQ(Box("top"), (Rect{0, 10, 200, 40}));
  EXPECT_EQ(Box("held"), (Rect{0, 60, 200, 150}));
  EXPECT_EQ(Box("grows"), (Rect{0, 220, 200, 170}));
  // Across its row, a child that would take all of the height stops at its most too.
  EXPECT_EQ(Box("across").Height, 100);
}

TEST_F(Layout, AChangeDeepInsideResizesFittedAncestors) {
  Show(R"(<Column id="outer" at="bl" gap="4">
            <Row padding="5"><Object id="leaf" LayoutElement.preferredWidth="50" LayoutElement.minHeight="20"/></Row>
            <Object id="below" size="10"/>
          </Column>)");
  // The row is 5 + 20 + 5 = 30 high; with the gap of 4 and the 10 below it the column has 44, and
  // its foot stays at 720.
  EXPECT_EQ(Box("outer"), (Rect{0, 676, 60, 44}));
  Get<LayoutElement>("leaf").SetMinHeight(100);
  // Called on the leaf, yet the row and the column above it have to grow as well.
  Get("leaf").RebuildLayout();
  EXPECT_EQ(Box("outer"), (Rect{0, 596, 60, 124}));
  EXPECT_EQ(Box("below"), (Rect{0, 710, 10, 10}));
}

TEST_F(Layout, GridReflowsWithItsWidthEvenIfThatChangedWhileInactive) {
  Show(R"(<Column id="page" at="tl" size="320 auto">
            <Grid cell="100 50" gap="10"><Object/><Object/><Object id="third"/><Object/></Grid>
          </Column>)");
  // Three cells and two gaps need exactly 320, so the third still fits in the first row.
  EXPECT_EQ(Box("third"), (Rect{220, 0, 100, 50}));
  Get("page").SetActive(false);
  // Changed while the page is off, with a frame in between, so the grid has to notice the new
  // width when it comes back. Two cells would need 210 of the 150, so there is one column, and
  // four rows with three gaps make 230.
  Get("page").SetWidth(150);
  Engine.Frames();
  Get("page").SetActive(true);
  Engine.Frames();
  EXPECT_EQ(Box("third"), (Rect{0, 120, 100, 50}));
  EXPECT_EQ(Box("page").Height, 230);
}

TEST_F(Layout, AspectFitterFollowsItsParent) {
  Show("<Object id='frame' at='tl' size='400 100'><AspectFitter id='it' ratio='2'/></Object>");
  // A ratio of 2 fits into 400 by 100 as 200 by 100, centred. Once the frame is 400 high, the
  // width becomes the limit and gives 400 by 200.
  EXPECT_EQ(Box("it"), (Rect{100, 0, 200, 100}));
  Get("frame").SetHeight(400);
  EXPECT_EQ(Box("it"), (Rect{0, 100, 400, 200}));
}

}  // namespace
}  // namespace corvane::engine
