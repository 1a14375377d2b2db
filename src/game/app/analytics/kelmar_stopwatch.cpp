/*
 * Measures one benchmark from construction to Stop: elapsed time, and on request battery level and
 * frame rate. Tick is meant to run once a frame, since it samples the frame rate and enforces the
 * time limit.
 */
#include "game/app/analytics/kelmar_stopwatch.h"

#include "core/time.h"
#include "engine/render/device_info.h"
#include "engine/render/render_system.h"

namespace corvane::app {

namespace {

constexpr double MillisecondsPerSecond = 1000;

double Now() {
  return Time::GetClock().Seconds();
}

}  // namespace

KelmarStopwatch::KelmarStopwatch(BenchmarkEvent event, std::string id)
    : StartFrameTime(Time::Elapsed()),
      _event(std::move(event)),
      _id(std::move(id)),
      _startedAt(Now()),
      _startFrame(Time::Frame()) {
  if (TracksBattery()) _batteryStart = engine::DeviceInfo::BatteryLevel();
  if (TracksFps()) _driverTiming.emplace();
}

void KelmarStopwatch::Tick() {
  if (!IsRunning()) return;
  // Measured before the limit is checked, so the frame in which the time runs out still counts.
  if (TracksFps()) MeasureFrame();
  if (_event.Seconds && Now() - _startedAt > *_event.Seconds) Stop();
}

void KelmarStopwatch::MeasureFrame() {
  // Guards the division below. A frame of 0.03 seconds gives 33, as the fraction is cut off.
  if (Time::UnscaledDelta() <= 0) return;
  const int fps = static_cast<int>(1 / Time::UnscaledDelta());
  if (fps < FpsMin) {
    FpsMin = fps;
    // Timings are kept only for frames that set a new low, which keeps the maps short.
    const auto timing = engine::GetSystem<engine::RenderSystem>().LatestFrameTiming();
    CpuFrameTimes[Time::Frame()] = timing.CpuMilliseconds;
    GpuFrameTimes[Time::Frame()] = timing.GpuMilliseconds;
  } else {
    FpsMax = std::max(FpsMax, fps);
  }
}

void KelmarStopwatch::Stop() {
  // Keeps the first end time when StopAndReport stops a stopwatch that Tick already ended.
  if (!IsRunning()) return;
  _stoppedAt = Now();
  _driverTiming.reset();
  if (TracksBattery()) _batteryEnd = engine::DeviceInfo::BatteryLevel();
  if (!TracksFps()) return;
  EndFrameTime = Time::Elapsed();
  TotalFrames = static_cast<int>(Time::Frame() - _startFrame);
  // 120 frames between 10 and 12 seconds give 60; with no time passed the division is skipped.
  if (EndFrameTime > StartFrameTime) AverageFps = static_cast<int>(TotalFrames / (EndFrameTime - StartFrameTime));
}

std::int64_t KelmarStopwatch::ElapsedMilliseconds() const {
  return std::llround((_stoppedAt.value_or(Now()) - _startedAt) * MillisecondsPerSecond);
}

}  // namespace corvane::app
