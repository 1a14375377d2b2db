#pragma once

#include <string>

#include "core/callback.h"

namespace corvane::quests {

/// Asks how many automatic wins to spend. Known as `AutoWinPopup::Signal`.
struct AutoWinPopupSignal {
  /// A drop counter: `items::TableName(EResetDropCounterTable::battle)`.
  std::string Table;
  /// Gets the count, or 0 when the player backs out. Not called when the counter is empty and stays so.
  Callback<void(int)> OnPlayerInput;
};

}  // namespace corvane::quests
