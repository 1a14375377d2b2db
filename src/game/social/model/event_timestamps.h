#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/data/model/sync_type.h"

namespace corvane::social {

/// A document of "EventTimestamps": a moment that texts refer to by name.
struct EventTimestamps : data::ISyncType {
  static void Describe(Fields<EventTimestamps>& f);

  std::int64_t EventTimestampId = 0;
  /// The event id by which texts name this moment. A document without one matches nothing.
  std::optional<std::string> StudioId;
  std::int64_t DateInMillisecondsSinceUnixEpoch = 0;
  std::int64_t CreatedAt = 0;
  std::int64_t LastUpdated = 0;
};

/// The first document, in list order, whose studio id is `eventId`; null when none is. An id that merely ends another
/// ("b" of "ab") names another moment, and an empty one names none.
const EventTimestamps* FindMoment(std::span<const Shared<EventTimestamps>> timestamps, std::string_view eventId);

/// A document of "EventsCalender".
struct EventsCalender : data::ISyncType {
  static void Describe(Fields<EventsCalender>& f);

  int Date = 0;
};

}  // namespace corvane::social
