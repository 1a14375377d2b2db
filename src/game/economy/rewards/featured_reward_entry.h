#pragma once

#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/items/model/reward.h"
#include "game/ui/ui_fwd.h"

namespace corvane::economy {

/// A tile in a list of possible rewards, with its amount in the colour of the reward's rarity. It can be filled again.
///
///     <Include template="rewards/featured" id="reward" size="88"/>
class FeaturedRewardEntry final : public engine::Component {
 public:
  static void Describe(Fields<FeaturedRewardEntry>& f);

  /// Anything but an item or a currency leaves it blank.
  void Populate(const Shared<items::Reward>& reward);
  void PopulateRarity(int rarity);

 private:
  Ref<ui::RewardContentCard> _card;
  Ref<engine::Label> _amountText;
  /// By rarity.
  std::vector<engine::Color> _amountColors;
};

}  // namespace corvane::economy
