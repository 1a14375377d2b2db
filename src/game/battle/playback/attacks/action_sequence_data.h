#pragma once

#include <vector>

#include "core/ref.h"
#include "game/battle/flow/model/action_sequence.h"

namespace corvane::battle {

class GuardObject;

/// A turn's steps, with the guards on the field that it is about. A value.
struct ActionSequenceData : ActionSequence {
  Ref<GuardObject> Attacker;
  std::vector<Ref<GuardObject>> Defenders;
};

}  // namespace corvane::battle
