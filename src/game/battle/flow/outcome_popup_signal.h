#pragma once

#include "game/battle/flow/model/outcome_data.h"

namespace corvane::battle {

/// A battle has ended. Known as `OutcomePopup::Signal`.
struct OutcomePopupSignal {
  Shared<OutcomeData> Outcome;
};

}  // namespace corvane::battle
