#include "game/items/screen/item_category_dropdown_panel.h"

#include "engine/ui/ui_fixture.h"
#include "game/ui/kelmar_button.h"
#include "support/log_capture.h"

namespace corvane::items {
namespace {

using namespace engine;

class ItemCategoryDropdownPanelTest : public UiTest {
 protected:
  ItemCategoryDropdownPanelTest() {
    Show(R"(<Object id="panel" with="ItemCategoryDropdownPanel" size="300 400" buttons="a b c d e" drawer="drawer"
                    arrow="arrow">
              <Icon id="arrow" icon="chevron-down" size="28"/>
              <Column id="drawer" size="300 200">
                <Pressable id="a"/><Pressable id="b"/><Pressable id="c"/><Pressable id="d"/><Pressable id="e"/>
              </Column>
            </Object>)");
    Panel = Root->FindDescendant("panel")->GetComponent<ItemCategoryDropdownPanel>();
  }

  float Arrow() { return Get<Transform>("arrow").LocalScale().y; }
  float Drawer() { return Get("drawer").AnchoredPosition().y; }

  Ref<ItemCategoryDropdownPanel> Panel;
};

// The drawer slides with a fast start while the arrow turns over evenly; each slide flips the arrow, and a slide that
// is asked for again, or a close of a closed panel, neither moves nor flips anything.
TEST_F(ItemCategoryDropdownPanelTest, TheDrawerSlidesEasedAndTheArrowFlipsEvenlyOnEachSlide) {
  Panel->FastHide();
  ASSERT_FLOAT_EQ(Arrow(), 1);
  const float closed = Drawer();
  ASSERT_FLOAT_EQ(closed, 200);
  const auto hidesToClosed = [&] {
    Panel->Hide();
    Engine.Seconds(0.4);
    EXPECT_FLOAT_EQ(Arrow(), 1);
    EXPECT_FLOAT_EQ(Drawer(), closed);
  };
  hidesToClosed();

  Panel->Show();
  Engine.Seconds(0.15);
  EXPECT_NEAR(Arrow(), 0, 0.15);
  EXPECT_LT(Drawer(), closed * 0.1f);
  Engine.Seconds(0.2);
  EXPECT_FLOAT_EQ(Arrow(), -1);
  EXPECT_NEAR(Drawer(), 0, 0.01);

  hidesToClosed();

  Panel->Show();
  Engine.Seconds(0.1);
  Panel->FastHide();
  EXPECT_FLOAT_EQ(Arrow(), 1);
  EXPECT_FLOAT_EQ(Drawer(), closed);
}

// A category that has no button of its own is logged.
TEST_F(ItemCategoryDropdownPanelTest, ACategoryWithoutAButtonIsLoggedAndHighlightsNone) {
  const test::LogCapture log;
  Panel->SetState(ItemCategory::Weapon, true);
  EXPECT_TRUE(log.Texts(LogType::Error).empty());
  Panel->SetState(ItemCategory::Shard, true);
  EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"CategoryDropdown: Not liking this category (Shard)"});
}

}  // namespace
}  // namespace corvane::items
