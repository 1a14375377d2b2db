#pragma once

#include <vector>

#include "game/guards/model/unit.h"

namespace corvane::challenges {

/// The calendar challenges.
class IChallengeController {
 public:
  virtual ~IChallengeController() = default;

  /// Whether the units carry the items that the challenge asks for. True for an unknown challenge.
  virtual bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>& squad, int calendarId) const = 0;
};

}  // namespace corvane::challenges
