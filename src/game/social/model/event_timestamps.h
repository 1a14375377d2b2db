#pragma once

#include <cstdint>
#include <string>

#include "core/fields_fwd.h"
#include "game/data/model/sync_type.h"

namespace corvane::social {

/// A document of "EventTimestamps": a moment that texts refer to by name.
struct EventTimestamps : data::ISyncType {
  static void Describe(Fields<EventTimestamps>& f);

  std::int64_t EventTimestampId = 0;
  std::string StudioId;
  std::int64_t DateInMillisecondsSinceUnixEpoch = 0;
  std::int64_t CreatedAt = 0;
  std::int64_t LastUpdated = 0;
};

/// A document of "EventsCalender".
struct EventsCalender : data::ISyncType {
  static void Describe(Fields<EventsCalender>& f);

  int Date = 0;
};

}  // namespace corvane::social
