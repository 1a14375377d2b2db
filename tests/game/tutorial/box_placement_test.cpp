#include "game/tutorial/dialogue/box_placement.h"

#include <cmath>

#include <gmock/gmock.h>

namespace corvane::tutorial {
namespace {

using engine::Rect;

const BoxRoom Room{.Screen = {1280, 720}, .Unit = 1};
// A box at the bottom left, as a line's place puts it.
const Rect Home{24, 24, 528, 160};

struct SlideCase {
  const char* Name;
  ScreenReading Reading;
  glm::vec2 Slide;
};

// What each kind of thing under the box makes of its slide: labels are uncovered where that is worth the move, and
// what a line marks for the player to see is uncovered whatever the box must cover of the rest to do it.
TEST(BoxPlacementTest, SlidesToTheNearestPlaceThatLeavesMostInSight) {
  const std::vector<SlideCase> cases{
      {"nothing under it", {}, {0, 0}},
      {"a label under it, room to its right", {.Read = {{40, 60, 100, 100}}}, {120, 0}},
      {"a label that it hardly uncovers", {.Read = {{40, 60, 100, 24}, {0, 0, 1280, 400}}}, {0, 0}},
      // A panel at the bottom left is marked, and labels fill the rest of the row: the box covers labels instead.
      {"a mark beside labels", {.Marked = {{24, 24, 360, 100}}, .Read = {{400, 0, 880, 400}}}, {360, 0}},
      // The box clears a tall mark at its side only at the very edge of the screen, less than a step from its place.
      {"a mark a little over its side", {.Marked = {{544, 24, 40, 300}}}, {-8, 0}},
  };
  for (const SlideCase& each : cases) {
    const BoxSlide found = FindBoxSlide(Home, each.Reading, Room);
    EXPECT_EQ(found.Slide, each.Slide) << each.Name;
    EXPECT_EQ(found.Covered.Marked, 0) << each.Name;
  }
}

// Where every slide covers some of what is marked, the box says how much, for its owner to look at other places; it
// keeps to its row and goes no further than half its height across it.
TEST(BoxPlacementTest, TellsWhatItCannotUncover) {
  const ScreenReading wide{.Marked = {{0, 100, 1280, 40}}, .Read = {{0, 0, 1280, 100}}};
  const BoxSlide found = FindBoxSlide(Home, wide, Room);
  EXPECT_GT(found.Covered.Marked, 0);
  EXPECT_LE(std::abs(found.Slide.y), Home.Height / 2);
}

TEST(BoxPlacementTest, CoverageWeighsWhatIsMarkedFirst) {
  EXPECT_TRUE((Coverage{.Marked = 1, .Read = 0}).IsBetterThan({.Marked = 2, .Read = 0}));
  EXPECT_TRUE((Coverage{.Marked = 0, .Read = 9000}).IsBetterThan({.Marked = 1, .Read = 0}));
  EXPECT_TRUE((Coverage{.Marked = 1, .Read = 5}).IsBetterThan({.Marked = 1, .Read = 6}));
  EXPECT_FALSE((Coverage{}).IsBetterThan({}));
}

}  // namespace
}  // namespace corvane::tutorial
