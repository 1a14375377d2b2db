#include "game/ui/rewards/reward_xp_bar.h"

#include <gtest/gtest.h>

namespace corvane::economy {
namespace {

TEST(RewardXPBarTest, TheFillTakesTheFullTimeLessTheShareGainedOverTheSpan) {
  struct Case {
    int OldXp, NewXp, Span;
    float FullSeconds, Expected;
  };
  for (const Case& c : {
           Case{200, 700, 1000, 1, 0.9995f},
           Case{900, 1400, 1000, 2, 1.999f},  // past the span after a level-up
           Case{0, 10, 10, 1, 0.9f},          // a short level gains the whole bar
           Case{50, 50, 100, 1.5f, 1.5f},
       }) {
    const ui::XpGain gain{.OldXp = c.OldXp, .NewXp = c.NewXp, .Span = c.Span};
    EXPECT_NEAR(gain.FillSeconds(c.FullSeconds), c.Expected, 1e-5) << c.OldXp << " to " << c.NewXp << " of " << c.Span;
  }
}

}  // namespace
}  // namespace corvane::economy
