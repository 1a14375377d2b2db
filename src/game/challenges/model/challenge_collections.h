#pragma once

#include "game/challenges/model/calendar_challenge.h"
#include "game/challenges/model/task.h"
#include "game/data/model/collection.h"

namespace corvane::challenges {

using CalendarChallengesCache = data::Collection<CalendarChallenge, "CalendarChallenges">;
using TasksCollection = data::Collection<Task, "Tasks">;

}  // namespace corvane::challenges
