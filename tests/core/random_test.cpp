/*
 * Checks that a seed fixes the sequence of numbers and that ranges leave out their upper bound.
 */
#include "core/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Random, GivesTheSameSequenceOnEveryPlatform) {
  EXPECT_EQ(Random(0).Next(), 0x99EC5F36CB75F2B4u);
  EXPECT_NE(Random(1).Next(), Random(2).Next());
}

TEST(Random, RangesExcludeTheirUpperBound) {
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_EQ(random.Range(3, 3), 3);
  // The width of this range does not fit in an int.
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
  // An index into nothing has no valid value.
  EXPECT_THROW(random.Index(0), std::out_of_range);
}

}  // namespace
}  // namespace corvane
