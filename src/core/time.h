#pragma once

#include <cstdint>

#include "core/clock.h"

/// The time of the running frame loop (see `Scheduler`), in seconds unless typed otherwise. Main thread only.
namespace corvane::Time {

inline constexpr float FixedDelta = 0.02f;

/// Game time between the last frame and this one: scaled, and capped so that a stall does not become a leap.
float Delta();
float UnscaledDelta();

/// Game time and real time at the start of this frame.
double Elapsed();
double UnscaledElapsed();

std::int64_t Frame();

/// The speed of game time; 0 pauses it.
float Scale();
/// The speed that no owner holds; an owner with a reason of its own takes a `TimeScaleHold` instead.
void SetScale(float scale);

const Clock& GetClock();
Instant Now();

}  // namespace corvane::Time
