#pragma once

#include "game/economy/rewards/potential_rewards_popup_signal.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::economy {

class FeaturedRewardEntry;

/// Lists what a quest can give, before it is played.
class PotentialRewardsListPopup final : public ui::BasePopup {
 public:
  using Signal = PotentialRewardsPopupSignal;

  static void Describe(Fields<PotentialRewardsListPopup>& f);

  void Show(Signal signal);
  void Dispose() override { CloseNow(); }

 private:
  /// What the tiles are copied from.
  Ref<FeaturedRewardEntry> _tile;
  int _maxTiles = 18;
};

}  // namespace corvane::economy
