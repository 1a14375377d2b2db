/*
 * Checks the one border that frames the selected item cell. The static calls Select and HideWithin
 * act on a single live instance, and a second one destroys itself with an error. Selecting moves
 * the border under the row that holds the cell and fits it to the cell; there it stays visible
 * until its own row is hidden or nothing is selected.
 */
#include "game/items/widgets/item_selection_border.h"

#include <gmock/gmock.h>

#include "engine/ui/ui_fixture.h"
#include "support/log_capture.h"

namespace corvane::items {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class ItemSelectionBorderTest : public UiTest {
 protected:
  SceneObject& Object(std::string_view id) { return *Root->FindDescendant(id); }

  // Captures from before the scene is built, so the error of the second border is recorded.
  const test::LogCapture Logged;
};

TEST_F(ItemSelectionBorderTest, OneBorderFramesTheSelectedCellFromAboveItsRowAndLeavesARowThatShowsOthers) {
  Show(R"(<Column at="tl" size="400 200">
            <Row id="row" size="* 100">
              <Object size="*"><Card id="left" size="*"/></Object>
              <Object size="*"><Card id="right" size="*"/></Object>
            </Row>
            <Row id="other" size="* 100"/>
          </Column>
          <Shape id="border" with="ItemSelectionBorder" shape="frame"/>
          <Shape id="second" with="ItemSelectionBorder" shape="frame"/>)");
  EXPECT_FALSE(Root->FindDescendant("second"));
  EXPECT_THAT(Logged.Texts(LogType::Error), ElementsAre(HasSubstr("Instance already exists! => Destroying this")));
  SceneObject& border = Object("border");
  EXPECT_FALSE(border.ActiveSelf());

  ItemSelectionBorder::Select(&Get("right"));
  Engine.Frames();
  EXPECT_EQ(border.GetParent(), &Object("row"));
  EXPECT_TRUE(border.ActiveSelf());
  EXPECT_EQ(Box("border"), Box("right"));
  ItemSelectionBorder::Select(&Get("left"));
  Engine.Frames();
  EXPECT_EQ(Box("border"), Box("left"));

  ItemSelectionBorder::HideWithin(Object("other"));
  EXPECT_TRUE(border.ActiveSelf());
  ItemSelectionBorder::HideWithin(Object("row"));
  EXPECT_FALSE(border.ActiveSelf());

  // Shown again first, so that selecting null has a visible border to hide.
  ItemSelectionBorder::Select(&Get("left"));
  ItemSelectionBorder::Select(nullptr);
  EXPECT_FALSE(border.ActiveSelf());
  EXPECT_THAT(Logged.Texts(LogType::Warning), ElementsAre(HasSubstr("Parent rect is null!")));
}

}  // namespace
}  // namespace corvane::items
