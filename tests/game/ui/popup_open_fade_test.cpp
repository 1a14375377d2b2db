/*
 * Opens a popup with the default fade time and one with its own, and samples the canvas group
 * during the fade and after it.
 */
#include <gtest/gtest.h>

#include "core/time.h"
#include "engine/ui/canvas_group.h"
#include "game/ui/popups/base_popup.h"
#include "support/test_engine.h"

namespace corvane::ui {
namespace {

TEST(PopupOpenFadeTest, APopupFadesInOverItsOwnOpeningTimeAndTakesInputOnlyAfter) {
  struct Case {
    const char* Source;
    float Seconds;
  };
  test::TestEngine engine;
  for (const Case& c : {Case{R"(<CanvasGroup with="BasePopup"/>)", BasePopup::FadeSeconds},
                        Case{R"(<CanvasGroup with="BasePopup" openSeconds="0.75"/>)", 0.75f}}) {
    SCOPED_TRACE(c.Seconds);
    engine::SceneObject& popup = engine.Build(c.Source);
    const auto& group = *popup.GetComponent<engine::CanvasGroup>();
    popup.GetComponent<BasePopup>()->Open({});
    engine.Seconds(c.Seconds * 0.6);
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_LT(group.Alpha(), 1);
    EXPECT_FALSE(group.Interactable());
    // Together the two waits make 1.1 times the fade plus 0.05 s: for 0.75 s that is 0.45 s, still
    // fading, then 0.875 s, past the end.
    engine.Seconds(c.Seconds * 0.5 + 0.05);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.Interactable());
  }
}

}  // namespace
}  // namespace corvane::ui
