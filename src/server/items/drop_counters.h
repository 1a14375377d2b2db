// A character's drop counters ("energy"), one for each document of "GroupCounterDetails". A counter gains at the
// multiples of its interval, counted from the daily reset, which also fills it and renews its refills.
#pragma once

#include <string>

namespace corvane::server {

class Player;
class Request;

/// Both refuse the request when there is no counter of that name.
[[nodiscard]] int UsesLeftOf(Request& request, Player& player, const std::string& counter);
/// Takes uses from the sender's counter, and reports it in the answer's "dropTableDetails". When too few are left it
/// takes none and answers false.
[[nodiscard]] bool TrySpendUses(Request& request, const std::string& counter, int uses);

/// Raised after uses were spent.
struct UsesSpent {
  Player& Who;
  std::string Counter;
  int Uses;
};

}  // namespace corvane::server
