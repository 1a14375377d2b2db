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

void EventsCalender::Describe(Fields<EventsCalender>& f) {
  f.Base<data::ISyncType>();
  f("date", &EventsCalender::Date);
}

}  // namespace corvane::social
