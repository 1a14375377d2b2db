#include "game/backend/account/screens/login_view_panel.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/test_engine.h"

namespace corvane::backend {
namespace {

struct LoginViewPanelTest : testing::Test {
  LoginViewPanelTest() {
    engine::SceneObject& root = engine.Build(R"(<Canvas>
      <LoginViewPanel id="first" at="c 0 4000" size="300 200" visiblePos="0 0"/>
      <LoginViewPanel id="second" at="c 0 4000" size="300 200" visiblePos="0 -60" transitionTime="0.4"/>
    </Canvas>)");
    First = root.FindDescendant("first")->GetComponent<LoginViewPanel>();
    Second = root.FindDescendant("second")->GetComponent<LoginViewPanel>();
    Hidden = At(First);
  }

  static glm::vec2 At(Ref<LoginViewPanel> panel) {
    return panel->GetComponent<engine::RectTransform>()->AnchoredPosition();
  }
  static float Alpha(Ref<LoginViewPanel> panel) { return panel->GetComponent<engine::CanvasGroup>()->Alpha(); }

  test::TestEngine engine;
  Ref<LoginViewPanel> First;
  Ref<LoginViewPanel> Second;
  glm::vec2 Hidden{0};
};

// A page waits where the scene put it, fades in at its visible place, fades out there in half the time and only then
// goes back, whole again.
TEST_F(LoginViewPanelTest, APageFadesInAtItsVisiblePlaceAndLeavesForWhereTheScenePutIt) {
  ASSERT_NE(Hidden, glm::vec2(0));
  First->Show();
  engine.Frames();
  EXPECT_EQ(At(First), glm::vec2(0));
  EXPECT_LT(Alpha(First), 0.5f);
  engine.Seconds(0.25);
  EXPECT_EQ(Alpha(First), 1);
  EXPECT_FALSE(LoginViewPanel::IsInTransition());

  First->Hide();
  engine.Seconds(0.05);
  EXPECT_EQ(At(First), glm::vec2(0));
  EXPECT_LT(Alpha(First), 1);
  EXPECT_GT(Alpha(First), 0);
  engine.Seconds(0.1);
  EXPECT_EQ(At(First), Hidden);
  EXPECT_EQ(Alpha(First), 1);
  EXPECT_FALSE(LoginViewPanel::IsInTransition());
}

// Showing a page that is already shown fades it in again from nothing.
TEST_F(LoginViewPanelTest, ShowingAShownPageFadesItInAgain) {
  First->Show();
  engine.Seconds(0.3);
  First->Show();
  engine.Frames();
  EXPECT_LT(Alpha(First), 0.5f);
  engine.Seconds(0.25);
  EXPECT_EQ(Alpha(First), 1);
}

// One page fades at a time: a page asked to show while another fades out waits until that fade has ended.
TEST_F(LoginViewPanelTest, APageWaitsForAnotherPagesFadeToEnd) {
  First->Show();
  engine.Seconds(0.3);
  First->Hide();
  Second->Show();
  engine.Seconds(0.05);
  EXPECT_EQ(At(Second), Hidden);
  engine.Seconds(0.1);
  EXPECT_EQ(At(First), Hidden);
  EXPECT_EQ(At(Second), glm::vec2(0, -60));
  EXPECT_LT(Alpha(Second), 0.5f);
  engine.Seconds(0.45);
  EXPECT_EQ(Alpha(Second), 1);
}

// The bouncer swells its object to 1.1 in two seconds and back, flat in depth; switched off and on again it starts
// over from its own size.
TEST(LoginViewTapToPlayBouncerTest, TheBouncerSwellsFromItsOwnSizeEachTimeItIsSwitchedOn) {
  test::TestEngine engine;
  engine::SceneObject& halo =
      *engine.Build(R"(<Canvas><Object id="halo" with="LoginViewTapToPlayBouncer"/></Canvas>)").FindDescendant("halo");
  const auto scale = [&] { return halo.GetTransform().LocalScale(); };
  engine.Seconds(2);
  EXPECT_NEAR(scale().x, 1.1f, 0.01f);
  EXPECT_NEAR(scale().y, 1.1f, 0.01f);
  EXPECT_EQ(scale().z, 1);
  engine.Seconds(1);
  halo.SetActive(false);
  EXPECT_EQ(scale(), glm::vec3(1));
  halo.SetActive(true);
  engine.Frames();
  EXPECT_LT(scale().x, 1.01f);
}

}  // namespace
}  // namespace corvane::backend
