#include "game/ui/rewards/reward_content_preview.h"

#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/model/backend_product.h"
#include "game/ui/rewards/reward_content_card.h"
#include "support/test_project.h"

namespace corvane::economy {
namespace {

// Cells of 72 with gaps of 6 and a padding of 6 on each side, as the template has them.
glm::vec2 GridOf(int columns, int rows) {
  return {72.f * columns + 6.f * (columns - 1) + 12, 72.f * rows + 6.f * (rows - 1) + 12};
}

TEST(RewardContentPreviewTest, ItsSizesFollowItsGridWhateverTheNumberOfRewards) {
  test::TestProject project;
  project.Provide<ui::SmallRewardCardPool>();
  const auto preview = engine::Instantiate<ui::RewardContentPreview>("rewards/content_preview");

  // A calendar pass has no card, yet a product with one still shows what it contains.
  preview->SetShopRewards({Reward{.Type = CostType::CalendarPass}});
  EXPECT_TRUE(preview->IsActiveAndEnabled());
  EXPECT_EQ(preview->GetRect().Size(), glm::vec2(-6.f + 12, 72.f + 12));
  EXPECT_FALSE(preview->Node().FindDescendant("expandButton")->ActiveSelf());

  preview->Expand();
  project.Seconds(0.2);
  EXPECT_EQ(preview->GetRect().Size(), GridOf(10, 3));
  preview->Collapse();
  project.Seconds(0.2);
  EXPECT_EQ(preview->GetRect().Size(), glm::vec2(-6.f + 12, 72.f + 12));
}

}  // namespace
}  // namespace corvane::economy
