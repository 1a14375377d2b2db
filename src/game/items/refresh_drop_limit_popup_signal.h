#pragma once

#include <string>

#include "core/callback.h"

namespace corvane::items {

/// Offers a refill of a drop counter that has run out.
struct RefreshDropLimitPopupSignal {
  /// For a built-in counter, `TableName(EResetDropCounterTable::arena)`.
  std::string Table;
  /// Told once whether the counter has uses again; not at all when the player or a change of screen closes the popup.
  Callback<void(bool)> CloseCallback;
};

}  // namespace corvane::items
