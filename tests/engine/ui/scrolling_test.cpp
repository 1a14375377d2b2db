/*
 * Drives scroll views, their bars, recycling lists and snapping pages through posted input or
 * direct calls, lets frames run, and compares where things ended up. Most tests show a small XML
 * template, act on it, then read offsets or boxes counted from the list's top left. Offsets grow
 * towards the end of the content, while a vertical bar's value and the normalized position run the
 * other way, from 1 at the top to 0 at the end. Some checks follow an action with no frame
 * between, because the change must be there at once.
 */
#include "engine/ui/page_snap.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/ui_fixture.h"

namespace corvane::engine {
namespace {

class Scrolling : public UiTest {
 protected:
  // The page is 4400 high in a view of 400, so the offset can run from 0 to 4000.
  ScrollView& ShowColumn() {
    Show("<ScrollColumn id='it' at='tl' size='400'><Object id='page' size='* 4400'/></ScrollColumn>");
    return Get<ScrollView>("it");
  }
  // The pointer stands at 50, 50, inside the view that ShowColumn makes. Negative notches scroll
  // towards the end.
  void Wheel(float notches) {
    Post({.Type = InputEvent::Kind::Wheel, .Position = OnScreen({50, 50}), .Scroll = {0, notches}});
  }
};

TEST_F(Scrolling, AFlickGlidesOnButAHeldDragStays) {
  ScrollView& view = ShowColumn();
  Drag({50, 350}, {50, 150});
  EXPECT_NEAR(view.Offset().y, 200, 0.1);
  // Half a second of holding still lets the speed of the drag die away, so the release has nothing
  // to glide on with.
  Engine.Seconds(0.5);
  Up({50, 150});
  Engine.Seconds(1);
  EXPECT_NEAR(view.Offset().y, 200, 1);

  // This drag starts from offset 200 and brings it to about 400. Ending beyond 600 therefore takes
  // a glide of some 200 more after the release.
  Drag({50, 350}, {50, 150});
  Up({50, 150});
  Engine.Seconds(4);
  EXPECT_GT(view.Offset().y, 600);
  EXPECT_EQ(view.Velocity(), glm::vec2(0));
}

TEST_F(Scrolling, APullPastTheEndGivesWayAndSpringsBack) {
  ScrollView& view = ShowColumn();
  Drag({50, 50}, {50, 350});
  EXPECT_GT(view.VerticalNormalizedPosition(), 1);
  // The pointer went down by 300 but the page follows by less than 200, since the pull meets
  // resistance beyond the end.
  EXPECT_LT(Box("page").Y, 200);
  Up({50, 350});
  Engine.Seconds(1);
  EXPECT_EQ(Box("page").Y, 0);
}

TEST_F(Scrolling, WheelScrollbarAndShrinkingContent) {
  ScrollView& view = ShowColumn();
  Wheel(-1);
  Wheel(-1);
  Engine.Seconds(1);
  // Two notches move the view by 192, which is 96 for each.
  EXPECT_NEAR(view.Offset().y, 192, 0.1);
  // The point lies on the bar at the view's right edge, 2 above its bottom, so the press takes the
  // list to its end.
  Tap({396, 398});
  EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 1e-4);

  // A page of 100 no longer fills the view of 400. The offset from the old end must come back to
  // the top, and the bar goes away because nothing is left to scroll.
  Get("page").SetHeight(100);
  Engine.Seconds(2);
  EXPECT_EQ(Box("page").Y, 0);
  EXPECT_FALSE(view.GetScrollbar(Vertical)->Node().ActiveSelf());
}

// A list that has lain still takes up a change of its rows' sizes in the very frame of the change: when a row grows,
// and when a row comes.
TEST_F(Scrolling, AListAtRestTakesUpItsNewSizeInTheFrameOfTheChange) {
  Show("<ScrollColumn id='it' at='tl' size='400'><Object id='row' size='* 100'/></ScrollColumn>");
  ScrollView& view = Get<ScrollView>("it");
  const Scrollbar& bar = *view.GetScrollbar(Vertical);
  std::vector<float> ranges;
  view.OnValueChanged += {Root, [&](glm::vec2) { ranges.push_back(view.Range().y); }};
  // These frames bring the list to rest. A row of 100 in a view of 400 gives no range, so the bar
  // is hidden and no change has been reported.
  Engine.Frames(5);
  ASSERT_FALSE(bar.Node().ActiveSelf());
  ASSERT_TRUE(ranges.empty());

  Get("row").SetHeight(1000);
  Engine.Frames(1);
  EXPECT_TRUE(bar.Node().ActiveSelf());
  // One report for one change: a second would mean that the range settled in steps.
  ASSERT_EQ(ranges.size(), 1);
  EXPECT_GT(ranges[0], 500);

  Engine.Frames(5);
  Engine.Build("<Object size='* 300'/>", Get("content").Node());
  Engine.Frames(1);
  ASSERT_EQ(ranges.size(), 2);
  // The new row adds its own 300 and a gap of 8.
  EXPECT_NEAR(ranges[1] - ranges[0], 308, 0.1);
}

// Code that steps a bar along by time may overshoot its end; the list must still stop at its last row.
TEST_F(Scrolling, ABarPushedPastItsEndStopsAtTheEndOfTheList) {
  ScrollView& view = ShowColumn();
  Scrollbar& bar = *view.GetScrollbar(Vertical);
  for (const float value : {-0.25f, 1.5f}) {
    bar.SetValue(value);
    // The value is clamped before the list follows it: -0.25 becomes 0, which is offset 4000, and
    // 1.5 becomes 1, which is offset 0.
    EXPECT_EQ(bar.Value(), value < 0 ? 0 : 1);
    EXPECT_NEAR(view.Offset().y, value < 0 ? 4000 : 0, 0.1);
  }
}

TEST_F(Scrolling, ARowLeavesVerticalDragsToThePageAroundIt) {
  Show(
      R"(<ScrollColumn id="page"><ScrollRow id="cards" size="* 2000"><Object size="3000 *"/></ScrollRow></ScrollColumn>)");
  // The pointer moves 10 across and 200 up. The cards could scroll sideways, but the drag is
  // mostly vertical, so the page takes it and the cards keep their offset of 0.
  Drag({500, 500}, {490, 300});
  EXPECT_EQ(Get<ScrollView>("cards").Offset().x, 0);
  EXPECT_NEAR(Get<ScrollView>("page").Offset().y, 200, 0.1);
}

TEST_F(Scrolling, AListReusesAFewRowsAlongEitherAxis) {
  for (const Axis axis : {Horizontal, Vertical}) {
    Show(fmt::format(R"(<RecyclingList id="it" at="tl" size="400" gap="10" horizontal="{}">
                          <RecyclingListItem id="row" size="90"/>
                        </RecyclingList>)",
                     axis == Horizontal));
    RecyclingList& list = Get<RecyclingList>("it");
    std::vector<int> filled;
    list.ItemCallback = {Root, [&](RecyclingListItem&, int row) { filled.push_back(row); }};
    list.SetRowCount(10000);
    // A row and its gap take 100, so four fill the view of 400. The list makes six objects,
    // however many rows it counts.
    EXPECT_EQ(filled.size(), 6u);

    filled.clear();
    list.View().SetOffset(axis, 250);
    Engine.Frames();
    // At offset 250 the view spans 250 to 650, which shows rows 2 to 6. The objects of rows 0 and
    // 1 are filled again as 6 and 7, and the other four are left alone.
    EXPECT_EQ(filled, (std::vector{6, 7}));

    list.ScrollToRow(9000);
    const glm::vec2 middle = list.GetRowItem(9000)->GetRect().ScreenRect().Center();
    // ScrollToRow puts the row in the middle of the view where there is room on both sides, and
    // does so without waiting for a frame.
    EXPECT_NEAR(glm::distance(middle, OnScreen({200, 200})), 0, 0.5);
    EXPECT_FALSE(list.GetRowItem(7));
    EXPECT_EQ(list.View().Content()->Node().ChildCount(), 6);

    list.SetRowCountInPlace(9001);
    // Row 9000 is the last of 9001, so it survives the cut in place. SetRowCount, in contrast,
    // goes back to the start.
    EXPECT_TRUE(list.GetRowItem(9000));
    list.SetRowCount(2);
    EXPECT_EQ(list.GetComponentsInChildren<RecyclingListItem>().size(), 2u);
    EXPECT_NEAR(list.View().Offset()[axis], 0, 0.1);
    // The callback holds this pass's vector by reference, so the list is destroyed before the
    // vector goes out of scope.
    Root->DestroyNow();
  }
}

TEST_F(Scrolling, ARowsObjectsLetGoAreMadeAgainWhereTheyStoodAtTheNextFill) {
  Show(R"(<RecyclingList id="it" at="tl" size="400" gap="10"><RecyclingListItem id="row" size="90"/></RecyclingList>)");
  RecyclingList& list = Get<RecyclingList>("it");
  std::vector<int> filled;
  list.ItemCallback = {Root, [&](RecyclingListItem&, int row) { filled.push_back(row); }};
  list.SetRowCount(50);
  list.ScrollToRow(20);
  Engine.Frames();
  const Rect before = list.GetRowItem(20)->GetRect().ScreenRect();

  list.LetRowsGo();
  // The row can't be looked up from this moment, while its object is only counted as gone after
  // the next frames. The row count and the scroll position stay.
  EXPECT_FALSE(list.GetRowItem(20));
  Engine.Frames();
  EXPECT_EQ(list.View().Content()->Node().ChildCount(), 0);
  EXPECT_EQ(list.RowCount(), 50);

  filled.clear();
  // The count is the same as before, yet the call must fill all six rows anew, at the old offset,
  // because no objects are left.
  list.SetRowCountInPlace(50);
  EXPECT_EQ(filled.size(), 6u);
  EXPECT_EQ(list.View().Content()->Node().ChildCount(), 6);
  ASSERT_TRUE(list.GetRowItem(20));
  EXPECT_EQ(list.GetRowItem(20)->CurrentRow(), 20);
  const Rect after = list.GetRowItem(20)->GetRect().ScreenRect();
  EXPECT_EQ(after.Min(), before.Min());
  EXPECT_EQ(after.Size(), before.Size());
}

// Rows that leave the list room stand in its middle; once they fill it, every row keeps its place as the list
// scrolls, since the room before them is then gone.
TEST_F(Scrolling, CentredRowsStandInTheMiddleUntilTheyFillTheList) {
  for (const Axis axis : {Horizontal, Vertical}) {
    Show(fmt::format(R"(<RecyclingList id="it" at="tl" size="400" gap="10" horizontal="{}" centred="true">
                          <RecyclingListItem id="row" size="90"/>
                        </RecyclingList>)",
                     axis == Horizontal));
    RecyclingList& list = Get<RecyclingList>("it");
    list.ItemCallback = {Root, [](RecyclingListItem&, int) {}};
    // From the list's left or top to the row's.
    const auto start = [&](int row) {
      const Rect rect = list.GetRowItem(row)->GetRect().ScreenRect(), frame = list.GetRect().ScreenRect();
      // Screen coordinates grow upwards, so the distance from the top is taken between the two
      // upper edges.
      return axis == Horizontal ? rect.X - frame.X : frame.YMax() - rect.YMax();
    };
    list.SetRowCount(2);
    // Two rows and a gap take 190 of 400. Half of the 210 left over is 105, and the second row
    // starts 100 further on.
    EXPECT_NEAR(start(0), 105, 0.5);
    EXPECT_NEAR(start(1), 205, 0.5);
    EXPECT_NEAR(list.View().Range()[axis], 0, 0.1);

    list.SetRowCount(10);
    EXPECT_NEAR(start(0), 0, 0.5);
    list.View().SetOffset(axis, 250);
    Engine.Frames();
    for (const int row : {2, 3, 5, 6}) EXPECT_NEAR(start(row), row * 100 - 250, 0.5) << row;
    list.ScrollToRow(9);
    Engine.Frames();
    // Ten rows take 990, so the offset stops at 590 and the last row stands at 900 - 590 = 310,
    // not in the middle.
    EXPECT_NEAR(start(9), 310, 0.5);

    list.SetRowCount(3);
    // Three rows take 290, leaving 55 on each side. In a list of 500 they leave 105, without the
    // count being set again.
    EXPECT_NEAR(start(0), 55, 0.5);
    list.GetRect().SetSize(axis, 500);
    Engine.Frames();
    EXPECT_NEAR(start(0), 105, 0.5);
    EXPECT_NEAR(start(2), 305, 0.5);
    Root->DestroyNow();
  }
}

TEST_F(Scrolling, PagesComeToRestWhole) {
  Show(R"(<ScrollRow id="it" at="tl" size="400" gap="0" with="PageSnap" startingPage="1">
            <Object size="400"/><Object id="second" size="400"/><Object id="third" size="400"/>
          </ScrollRow>)");
  EXPECT_EQ(Box("second").X, 0);
  // A drag of 80 over 30 moves is slow and covers a fifth of a page, so the second page comes
  // back. The same distance in 2 moves is a flick and turns to the third.
  Drag({300, 50}, {220, 50}, 30);
  Up({220, 50});
  Engine.Seconds(1);
  EXPECT_EQ(Box("second").X, 0);

  Drag({300, 50}, {220, 50}, 2);
  Up({220, 50});
  // This tap lands while the page is still gliding, and must not leave the row at rest between two
  // pages.
  Tap({200, 50});
  Engine.Seconds(1);
  EXPECT_EQ(Box("third").X, 0);
  EXPECT_EQ(Get<PageSnap>("it").CurrentPage(), 2);
  Get<PageSnap>("it").RemovePage(2);
  // Removing the current last page shows the one before it at once, with no glide to wait for.
  EXPECT_EQ(Box("second").X, 0);
}

}  // namespace
}  // namespace corvane::engine
