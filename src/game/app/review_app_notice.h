#pragma once

#include <array>

#include "core/core_fwd.h"

namespace corvane::app::ReviewAppNotice {

/// Reaching one of these levels brings up the prompt to rate the game.
inline constexpr std::array LevelsToShow{7, 12, 17, 22, 27, 32, 37};

/// Shows the prompt at those levels, until the player has answered it with yes or no.
void ShowIfDue(SignalBus& bus, int level);

}  // namespace corvane::app::ReviewAppNotice
