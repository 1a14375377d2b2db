#pragma once

#include "core/callback.h"

namespace corvane::battle {

/// What a battle start does to the formation screen, for a start button of another area's.
class IFormationStart {
 public:
  virtual ~IFormationStart() = default;

  virtual void MovePlayerGuardsToTiles() = 0;
  virtual void FadeOutFormationUI(Callback<void()> onFaded) = 0;
};

}  // namespace corvane::battle
