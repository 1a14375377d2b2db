#pragma once

#include "server/social/teams.h"

namespace corvane::server {

inline constexpr std::string_view TeamsFeature = "teams";

/// A team's page as the sender may see it: the chat is for members, and the applications for those who decide on them.
[[nodiscard]] social::TeamDetails DetailsOf(Request& request, StoredTeam& team);

}  // namespace corvane::server
