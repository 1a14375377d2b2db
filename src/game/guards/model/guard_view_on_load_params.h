#pragma once

#include "core/shared.h"
#include "game/guards/model/unit.h"

namespace corvane::guards {

/// The data of a `ChangeViewSignal` to the guard screen. A `Shared<Unit>` alone serves too.
struct GuardViewOnLoadParams {
  /// A unit of the template squad; without one the screen shows the signature unit.
  Shared<guards::Unit> Unit;
  bool PlayUnlockSequence = false;
  /// For a locked guard: opens the list of places that give its shards.
  bool ShowFindPanel = false;
};

}  // namespace corvane::guards
