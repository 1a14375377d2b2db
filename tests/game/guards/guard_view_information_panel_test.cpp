/*
 * Checks that the information panel refuses an item without an id, logging an error and keeping
 * what it showed. The number of filled stars serves as the sign of whether the panel changed.
 */
#include "game/guards/screen/guard_view_information_panel.h"

#include "equipment_fixture.h"
#include "game/ui/molecules/star_rating_molecule.h"
#include "support/log_capture.h"

namespace corvane::guards {
namespace {

struct GuardViewInformationPanelTest : test::EquipmentFixture {
  GuardViewInformationPanelTest() {
    Panel = engine::InstantiateText(R"(
      <Panel size="372 600" with="GuardViewInformationPanel Column">
        <Label id="guardName" style="title" size="* 40"/>
        <StarRating id="stars" starSize="22" showWhenZero="true"/>
        <Label id="tags" style="section"/>
        <Divider id="tagsDividerLine"/>
        <Include template="items/stats" id="bonuses" size="*"/>
      </Panel>)",
                                    Canvas, {.InjectFrom = *container})
                ->GetComponent<GuardViewInformationPanel>();
  }

  int Stars() { return Panel->Node().FindDescendant("stars")->GetComponent<ui::StarRatingMolecule>()->FilledStars(); }

  Ref<GuardViewInformationPanel> Panel;
};

// A guard without an id is logged and leaves the panel as it was.
TEST_F(GuardViewInformationPanelTest, AGuardWithoutAnIdIsLoggedAndLeavesThePanelAsItWas) {
  // Capturing starts before the first call, so the single expected entry also shows that the valid
  // guard logged no error.
  const test::LogCapture log;
  // A valid guard comes first to give the panel two stars; without it, an untouched panel and a
  // cleared one would look alike.
  Panel->SetData(Catalogue().Complete({.Id = Guard, .Unlocked = true}), std::nullopt);
  EXPECT_EQ(Stars(), 2);
  Panel->SetData({.Unlocked = true}, std::nullopt);
  EXPECT_EQ(Stars(), 2);
  EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"GuardViewInformationPanel: Guard item data is null!"});
}

}  // namespace
}  // namespace corvane::guards
