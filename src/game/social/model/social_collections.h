#pragma once

#include "game/data/model/collection.h"
#include "game/social/model/event_timestamps.h"
#include "game/social/model/team_options.h"

namespace corvane::social {

using EventsCalenderCache = data::Collection<EventsCalender, "EventsCalender">;
using EventTimestampsCache = data::Collection<EventTimestamps, "EventTimestamps">;
using TeamSettingsOptionsCache = data::Collection<TeamSettingsOptions, "TeamSettingsOptions">;

}  // namespace corvane::social
