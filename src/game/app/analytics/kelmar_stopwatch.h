#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "engine/render/frame_timing_hold.h"

namespace corvane::app {

/// What a stopwatch is to measure. Known as `BenchmarkController::Event`.
struct BenchmarkEvent {
  std::string Name;
  /// After this long it stops by itself.
  std::optional<double> Seconds;
  bool ReportBattery = false;
  bool ReportFPS = false;
};

/// Measures one stretch of the game, from its making until `Stop`. A value, kept by the `BenchmarkController`.
class KelmarStopwatch {
 public:
  KelmarStopwatch(BenchmarkEvent event, std::string id);

  /// Once a frame.
  void Tick();
  void Stop();

  const std::string& StopwatchID() const { return _id; }
  const std::string& Key() const { return _event.Name; }
  bool IsRunning() const { return !_stoppedAt; }
  std::int64_t ElapsedMilliseconds() const;
  bool TracksFps() const { return _event.ReportFPS; }
  bool TracksBattery() const { return _event.ReportBattery; }
  float BatteryDelta() const { return _batteryEnd - _batteryStart; }

  // All but the start stay as they are unless frames are measured.
  double StartFrameTime = 0;
  double EndFrameTime = 0;
  int TotalFrames = 0;
  int AverageFps = 0;
  int FpsMin = std::numeric_limits<int>::max();
  int FpsMax = 0;
  /// Milliseconds by frame number, for each frame that was the slowest so far: the processor's work, and the graphics
  /// driver's as far as it has come back by then (0 where it cannot be timed).
  std::map<std::int64_t, double> CpuFrameTimes;
  std::map<std::int64_t, double> GpuFrameTimes;

 private:
  void MeasureFrame();

  BenchmarkEvent _event;
  std::string _id;
  double _startedAt;
  std::optional<double> _stoppedAt;
  std::int64_t _startFrame;
  float _batteryStart = 0;
  float _batteryEnd = 0;
  // While frames are measured, the driver's work on them is timed.
  std::optional<engine::FrameTimingHold> _driverTiming;
};

}  // namespace corvane::app
