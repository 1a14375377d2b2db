#pragma once

#include "core/shared.h"
#include "engine/animation/tween.h"
#include "engine/engine_fwd.h"
#include "engine/ui/ui_component.h"
#include "game/economy/model/backend_product.h"
#include "game/items/model/reward.h"

namespace corvane::ui {

class RewardContentCard;
class SmallRewardCardPool;

/// What a product or a message contains, as a row of small cards that unfolds into a grid. It sizes itself.
///
///     <Include template="rewards/content_preview" id="contents" at="b 0 72" cell="64" collapsedMaxElements="3"/>
class RewardContentPreview final : public engine::UiComponent {
 public:
  static void Describe(Fields<RewardContentPreview>& f);

  /// An empty list hides the preview.
  void SetRewards(std::vector<Shared<items::Reward>> rewards);
  void SetShopRewards(const std::vector<economy::Reward>& records);
  void Expand();
  void Collapse();
  void ReturnCardsToPool();

 private:
  int Total() const { return static_cast<int>(_rewards.size()); }
  int CollapsedCardCount() const;
  glm::vec2 SizeOf(int columns, int rows) const;
  glm::vec2 CollapsedSize() const;
  glm::vec2 ExpandedSize() const;
  void ShowCards(int count);
  void ShowCollapsed();
  void Resize(glm::vec2 size, Callback<void()> then);

  Ref<SmallRewardCardPool> _pool;
  Ref<engine::Grid> _content;
  Ref<engine::Label> _moreRewardsText;
  Ref<engine::SceneObject> _expandButton;
  Ref<engine::SceneObject> _minimizeButton;
  /// If given, its size is the unfolded size.
  Ref<engine::RectTransform> _expandedTargetSize;
  int _collapsedMaxElements = 4;
  int _expandedMaxHorizontalElements = 10;
  int _expandedMaxVerticalElements = 3;

  std::vector<Shared<items::Reward>> _rewards;
  /// Of the first rewards, in order.
  std::vector<Ref<RewardContentCard>> _cards;
  engine::Tween _resizing;

 public:
  using Services = engine::Injected<&RewardContentPreview::_pool>;
};

}  // namespace corvane::ui
