#pragma once

#include <string>

#include "core/callback.h"
#include "game/ui/header_values.h"

namespace corvane::ui {

/// Adds a step to the header's path, or replaces the one of that name.
struct HeaderBackstepSignal {
  /// A term, or a plain text such as a team's name.
  std::string StateName;
  /// Runs when the player steps back *to* this entry.
  Callback<void()> BackstepAction;
};

/// Takes the last step off the path and, unless silent, runs the action of the one before.
struct HeaderBackstepClickSignal {
  bool IsSilent = false;
};

/// Cuts the path back to the lounge, and runs no action.
struct HeaderBackstepResetSignal {};

/// Takes a step that is no longer shown off the path, wherever it stands, and runs no action: an overlay's, when it
/// closes other than by the back button.
struct HeaderBackstepRemoveSignal {
  std::string StateName;
};

/// Gives back the steps that the last back click or reset took off the path, for a screen that asked the player
/// before leaving and was told to stay. Runs no action.
struct HeaderBackstepRestoreSignal {};

/// Ends a temporary HeaderValues: the header goes back to the values that it replaced.
struct HeaderRestoreSignal {};

struct ToggleXPBarSignal {};

}  // namespace corvane::ui
