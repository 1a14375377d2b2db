// The preference that holds the date, in UTC, on which a player last looked at the login calendar.
#pragma once

#include <string>
#include <string_view>

#include "core/date_format.h"

namespace corvane::challenges {

inline std::string CalendarViewedDateKey(std::string_view playerId) {
  return "calendar_viewed_date_" + std::string(playerId);
}

/// The same in every language, so that changing it does not bring the calendar back.
inline std::string CalendarViewedDate(Instant now) {
  return FormatDate(now, "MM/dd/yyyy");
}

}  // namespace corvane::challenges
