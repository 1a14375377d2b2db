#pragma once

#include "game/guards/model/squad.h"

namespace corvane::battle {

/// Known as `UnitDetailsPopup::Signal`. With a squad, the player can walk through its units.
struct UnitDetailsPopupSignal {
  Shared<guards::Squad> Squad;
  Shared<guards::Unit> Unit;
};

/// Known as `UnitDetailsPopup::StateSignal`.
struct UnitDetailsPopupStateSignal {
  bool IsVisible = false;
};

}  // namespace corvane::battle
