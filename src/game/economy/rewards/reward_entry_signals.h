#pragma once

#include "core/ref.h"
#include "engine/engine_fwd.h"

namespace corvane::economy {

/// An entry of the reward popup has arrived.
struct RewardEntryAppearAnimationFinishedSignal {
  int RarityRoll = 0;
  Ref<engine::Transform> Transform;
};

/// A component that celebrates rare drops. While one is in a loaded scene, each entry with a roll calls it.
class IDropRarityEffects {
 public:
  virtual ~IDropRarityEffects() = default;
  virtual void DropRarityEffect(int rarityRoll, engine::Transform& entry) = 0;
};

}  // namespace corvane::economy
