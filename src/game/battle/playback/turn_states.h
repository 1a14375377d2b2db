#pragma once
#include "core/core_fwd.h"

namespace corvane::battle {

class GuardObject;
class IBattleProgress;
struct Action;

/// How the steps that concern a guard's states are shown, outside any attack.
namespace TurnStates {

/// The icon of a state that is applied, the reminder of one that is kept, and the end of one that is lifted. Any other
/// step shows nothing.
void ShowChange(SignalBus& bus, IBattleProgress& sides, GuardObject& guard, const Action& action);

/// Applies the step if it is a burn's damage.
void TickBurn(SignalBus& bus, GuardObject& guard, const Action& action);

}  // namespace TurnStates

}  // namespace corvane::battle
