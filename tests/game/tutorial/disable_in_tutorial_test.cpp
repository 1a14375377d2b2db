#include <gtest/gtest.h>

#include "engine/ui/selectable.h"
#include "game/app/shell_fixture.h"
#include "game/ui/controls/button_meta.h"
#include "support/test_project.h"

namespace corvane::tutorial {
namespace {

// A screen that makes its button usable through the button's look keeper does not undo the tutorial's lock; once the
// tutorial is over, the screen's word holds again.
TEST(DisableSelectableInTutorial, TheLockHoldsOverEachUpdateOfTheButtonsLook) {
  test::TestProject project;
  auto& tutorial = project.Provide<test::FakeTutorial, IFTUEController>();
  tutorial.InProgress = true;
  const auto button = project
                          .Build(R"(<Canvas><TextButton id="b" text="Go" with="ButtonMeta DisableSelectableInTutorial"/>
                                  </Canvas>)")
                          .FindDescendant("b");
  project.Frames();
  const auto meta = button->GetComponent<ui::ButtonMeta>();
  const auto selectable = button->GetComponent<engine::Selectable>();
  EXPECT_FALSE(selectable->Interactable());
  meta->SetInteractable(true);
  EXPECT_FALSE(selectable->Interactable());

  tutorial.InProgress = false;
  tutorial.OnChangedTutorialExited();
  meta->SetInteractable(true);
  EXPECT_TRUE(selectable->Interactable());
  EXPECT_TRUE(selectable->IsEnabled());
}

}  // namespace
}  // namespace corvane::tutorial
