/*
 * Answers from whichever scheduler is current at the moment of the call and keeps no state here,
 * so a value is that scheduler's own, and `SetScale` changes the speed on that scheduler alone.
 */
#include "core/time.h"

#include "core/scheduler.h"

namespace corvane::Time {

float Delta() {
  return Scheduler::Current().GetTime().Delta;
}
float UnscaledDelta() {
  return Scheduler::Current().GetTime().UnscaledDelta;
}
double Elapsed() {
  return Scheduler::Current().GetTime().Elapsed;
}
double UnscaledElapsed() {
  return Scheduler::Current().GetTime().UnscaledElapsed;
}
std::int64_t Frame() {
  return Scheduler::Current().GetTime().Frame;
}
float Scale() {
  return Scheduler::Current().GetTime().Scale;
}
void SetScale(float scale) {
  Scheduler::Current().SetTimeScale(scale);
}
const Clock& GetClock() {
  return Scheduler::Current().GetClock();
}
Instant Now() {
  return GetClock().Now();
}

}  // namespace corvane::Time
