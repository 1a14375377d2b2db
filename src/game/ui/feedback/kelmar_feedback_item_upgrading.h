#pragma once

#include "engine/engine_fwd.h"
#include "game/ui/feedback/kelmar_feedback.h"

namespace corvane::ui {

/// Punches the parts of a recipe and then the item that they go into: the theme's `<ItemUpgradingFeedback/>`.
class KelmarFeedback_ItemUpgrading final : public KelmarFeedback {
 public:
  static void Describe(Fields<KelmarFeedback_ItemUpgrading>& f);

  /// `components` are the pictures of the recipe's parts. Crafting aims at the first until it is told otherwise.
  void AssignCraftingComponents(const std::vector<Ref<engine::Transform>>& components,
                                const Ref<engine::Transform>& upgradeItem);
  void AssignCraftingTransform(const Ref<engine::Transform>& transform);
  /// Nothing while it is playing.
  void PlayFeedbackEffects() override;
  void PlayCraftingFeedbackEffects();
  bool IsPlaying() const;
  /// How long the upgrade plays on the old item before the screen shows the new one, in seconds.
  float ItemUpgradeDuration() const { return _itemUpgradeDuration; }

 private:
  Ref<engine::FeedbackSequence> _upgradeItemFeedbacks;
  Ref<engine::FeedbackSequence> _craftingFeedbacks;
  Ref<engine::Wiggle> _wiggle;
  float _itemUpgradeDuration = 0;
};

}  // namespace corvane::ui
