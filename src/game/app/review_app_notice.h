#pragma once

#include <array>

namespace corvane::app::ReviewAppNotice {

/// Reaching one of these levels brings up the prompt to rate the game.
inline constexpr std::array LevelsToShow{7, 12, 17, 22, 27, 32, 37};

}  // namespace corvane::app::ReviewAppNotice
