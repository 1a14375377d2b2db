/*
 * Evaluates easing functions and curves parsed from text at chosen times, and checks that faulty
 * text throws instead of giving a curve.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace corvane::engine {
namespace {

TEST(Ease, EveryKindRunsFromZeroToOneWithoutAJump) {
  for (int kind = 0; kind <= static_cast<int>(Ease::OutBounce); ++kind) {
    const auto ease = static_cast<Ease>(kind);
    EXPECT_EQ(Evaluate(ease, -1), 0) << kind;
    EXPECT_EQ(Evaluate(ease, 1), 1) << kind;
    for (float step = 0; step < 1000; ++step) {
      // A step of 1/1000 may move the value by 0.02 at most, so a bounce may turn sharply but not
      // jump.
      ASSERT_NEAR(Evaluate(ease, step / 1000), Evaluate(ease, (step + 1) / 1000), 0.02f) << kind << " at " << step;
    }
  }
}

TEST(Curve, ReadsItsTextForms) {
  // Keys without a time are spread evenly between their timed neighbours: in "linear 0 0.6:1 5 0"
  // the 5 falls at 0.8. Of two keys at one time, the later holds from there on.
  const struct {
    const char* Text;
    float Time, Value;
  } cases[] = {
      {"3", 0.7f, 3},
      {"0 1 0", 0.5f, 1},
      {"linear 0 4 0", 0.75f, 2},
      {"linear 1:2 3:6", 0, 2},
      {"linear 1:2 3:6", 9, 6},
      {"linear 0 0.6:1 5 0", 0.8f, 5},
      {"linear 0 0.5:1 0.5:7 7", 0.5f, 7},
      {"step 1 2 3", 0.99f, 2},
      {"outQuad", 0.5f, 0.75f},
      {"inOutCubic 10 20", 0.25f, 10.625f},
  };
  for (const auto& test : cases)
    EXPECT_NEAR(Curve::Parse(test.Text).Evaluate(test.Time), test.Value, 1e-5f) << test.Text;
}

TEST(Curve, RefusesFaultyText) {
  for (const char* text : {"", "wobbly 0 1", "0 1x", "0.5:1 0.2:0", "0:", "nan"}) {
    EXPECT_THROW(Curve::Parse(text), std::invalid_argument) << text;
  }
}

TEST(Curve, SmoothKeysAreNeverOvershot) {
  const Curve curve = Curve::Parse("0 0.05:0.9 0.9:1 0");
  for (float step = 0; step <= 200; ++step) {
    const float value = curve.Evaluate(step / 200);
    ASSERT_TRUE(value >= 0 && value <= 1) << value;
  }
}

}  // namespace
}  // namespace corvane::engine
