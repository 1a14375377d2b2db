#include "game/tutorial/tutorial_order.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace corvane::tutorial {
namespace {

using app::States;

class ShippedTutorialOrderTest : public testing::Test, public test::TestEngine {
 protected:
  TutorialOrder order = TutorialOrder::Load();
};

// A relaunch starts a saved feature on its first step's screen: a battle cannot be rebuilt, and a formation other than
// the first needs the reservation that the relaunch has lost.
TEST_F(ShippedTutorialOrderTest, ARelaunchResumesOnlyWhereAScreenCanBeRebuilt) {
  for (const TutorialFeature& feature : order.Steps) {
    if (!feature.SavePosition) continue;
    ASSERT_FALSE(feature.Steps.empty()) << feature.Name;
    const TutorialStepData& first = feature.Steps.front();
    EXPECT_NE(first.State, States::Battle) << feature.Name;
    if (first.State == States::Formation) EXPECT_EQ(feature.Step, ETutorialState::Formation) << feature.Name;
    EXPECT_FALSE(first.DontForceLoadState) << feature.Name;
  }
}

// A tap that closes the last line fires Continue alone: any other step would be left without a line to follow. A line
// that asks for a tap elsewhere lets it through its shade.
TEST_F(ShippedTutorialOrderTest, EveryStepWaitsForAHookAndKeepsItsLastLineUntilThen) {
  for (const TutorialFeature& feature : order.Steps) {
    for (const TutorialStepData& step : feature.Steps) {
      EXPECT_NE(step.CompletionTrigger, TutorialHooks::Empty) << step.Name;
      if (step.CompletionTrigger == TutorialHooks::Continue || step.Dialogue.empty()) continue;
      EXPECT_TRUE(step.Dialogue.back().KeepOpenOnClick) << step.Name;
      if (step.CompletionTrigger == TutorialHooks::Video_Completed) continue;
      for (const DialoguePayload& line : step.Dialogue)
        EXPECT_TRUE(line.IsTransparentBG) << step.Name << " " << line.TextTerm;
    }
  }
}

}  // namespace
}  // namespace corvane::tutorial
