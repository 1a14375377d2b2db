#pragma once

#include <string>

namespace corvane::play {

class Journey;

/// The wallet and inventory that the game shows, as one line that two launches can compare; "none" while no player is
/// signed in.
[[nodiscard]] std::string DescribeHoldings(Journey& journey);

}  // namespace corvane::play
