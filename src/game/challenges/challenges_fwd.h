// The challenges area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::challenges {

class ICalendarController;
class IChallengeController;
struct MissionProgressChangedSignal;

}  // namespace corvane::challenges
