/*
 * Binds two kinds of synced document to their field names and looks up a moment by its event id.
 */
#include "game/social/model/event_timestamps.h"

#include "core/fields.h"

namespace corvane::social {

void EventTimestamps::Describe(Fields<EventTimestamps>& f) {
  f.Base<data::ISyncType>();
  f("eventTimestampId", &EventTimestamps::EventTimestampId);
  f("studioId", &EventTimestamps::StudioId);
  f("dateInMillisecondsSinceUnixEpoch", &EventTimestamps::DateInMillisecondsSinceUnixEpoch);
  f("createdAt", &EventTimestamps::CreatedAt);
  f("lastUpdated", &EventTimestamps::LastUpdated);
}

// Null entries are skipped. The pointer returned is not an owner: it is valid while something
// still holds that document, so keep the list alive while using it.
const EventTimestamps* FindMoment(std::span<const Shared<EventTimestamps>> timestamps, std::string_view eventId) {
  for (const Shared<EventTimestamps>& moment : timestamps)
    if (moment && moment->StudioId && !moment->StudioId->empty() && *moment->StudioId == eventId) return moment.Get();
  return nullptr;
}

void EventsCalender::Describe(Fields<EventsCalender>& f) {
  f.Base<data::ISyncType>();
  f("date", &EventsCalender::Date);
}

}  // namespace corvane::social
