#pragma once

#include "game/economy/rewards/reward_popup_signal.h"

namespace corvane::battle {

/// A battle's rewards, for the outcome popup that is open. Known as `OutcomePopup::RewardSignal`.
struct OutcomeRewardSignal : economy::RewardPopupSignal {};

}  // namespace corvane::battle
