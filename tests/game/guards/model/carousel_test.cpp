/*
 * Pins down the arithmetic of a carousel row: which element a position belongs to, how long a snap
 * takes and how far a drag may go.
 */
#include "game/guards/model/carousel.h"

#include <gtest/gtest.h>

namespace corvane::guards {
namespace {

TEST(CarouselTest, ARowComesToRestOnTheNearestElementWithinItsEnds) {
  const Carousel row{.Width = 200, .Count = 3};
  struct Case {
    float Position;
    int Index;
  };
  // A position is divided by the width of 200 and rounded, halves upwards: 99 gives 0, 100 gives
  // 1, 300 gives 2. Results beyond the row are held to 0 and 2.
  for (const Case& c : {Case{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {900, 2}, {-150, 0}, {-400, 0}}) {
    EXPECT_EQ(row.TargetIndex(c.Position), c.Index) << c.Position;
  }
  const Carousel reversed{.Width = 200, .Count = 3, .IndexSign = -1};
  EXPECT_EQ(reversed.PositionOf(2), -400);
  // The sign flips first: -299 becomes 299 / 200 = 1.495, so element 1. A width of 0 has to yield
  // index 0 without a division.
  EXPECT_EQ(reversed.TargetIndex(-299), 1);
  EXPECT_EQ((Carousel{.Width = 0, .Count = 3}).TargetIndex(500), 0);
}

TEST(CarouselTest, ASnapTakesItsShareOfTheTimeUnderHalfAnElement) {
  const Carousel row{.Width = 200, .Count = 3};
  // 260 lies 60 from its target, 0.6 of the half width of 100, and 0.6 × 0.4 is 0.24; from 100 on
  // the full 0.4 applies.
  EXPECT_FLOAT_EQ(row.SnapSeconds(260, 200, 0.4f), 0.24f);
  EXPECT_FLOAT_EQ(row.SnapSeconds(100, 0, 0.4f), 0.4f);
  EXPECT_FLOAT_EQ(row.SnapSeconds(350, 200, 0.4f), 0.4f);
  EXPECT_FLOAT_EQ(row.SnapSeconds(200, 200, 0.4f), 0);
}

TEST(CarouselTest, OverdraggingStopsAFractionOfAnElementPastTheEnds) {
  const Carousel row{.Width = 200, .Count = 3};
  EXPECT_EQ(row.Clamp(-500, 1), -200);
  // The row ends at 2 × 200 = 400, and half an element more is 500.
  EXPECT_EQ(row.Clamp(900, 0.5f), 500);
  EXPECT_EQ(row.Clamp(150, 1), 150);
}

}  // namespace
}  // namespace corvane::guards
