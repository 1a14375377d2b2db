/*
 * Keeps the running stopwatches in one registry for the process and reports each when it ends. A
 * stopwatch enters through StartWatch and leaves by its key, by StopAll, or through
 * BenchmarkDriver once its time is up. Every way out removes it from the registry first and then
 * goes through StopAndReport, which sends the end event and writes the figures to the log.
 * Analytics may be absent; starts and ends are then only logged.
 */
#include "game/app/analytics/benchmark_controller.h"

#include <algorithm>
#include <vector>

#include "core/log.h"
#include "core/statics.h"
#include "engine/scene/component_type.h"
#include "engine/scene/system.h"
#include "game/app/analytics/i_analytics_controller.h"

namespace corvane::app {

namespace {

constexpr std::size_t RuleLength = 87;

struct Registry {
  std::vector<KelmarStopwatch> Stopwatches;
  Ref<IAnalyticsController> Analytics;
  // Counts starts and does not go down when a stopwatch ends, so an id is not given out again
  // within a run.
  int Started = 0;
};

Static<Registry, Lifespan::UntilExit> registry;

void Highlight(std::string_view line) {
  Log::Info("<b><color=yellow>{}</color></b>", line);
}

template <class Value>
void LogFigure(std::string_view name, Value value) {
  Highlight(fmt::format("BENCHMARK : {} = {}", name, value));
}

void StopAndReport(KelmarStopwatch stopwatch) {
  // Must come before the report, as it fixes the elapsed time and fills the frame figures. For a
  // stopwatch that ran out in Tick it changes nothing.
  stopwatch.Stop();
  if (registry->Analytics) registry->Analytics->ReportStopwatchEnd(stopwatch);
  Highlight(std::string(RuleLength, '!'));
  Highlight("BENCHMARK : Reporting stopwatch: " + stopwatch.Key());
  LogFigure("Total MS", stopwatch.ElapsedMilliseconds());
  if (stopwatch.TracksBattery()) LogFigure("Battery Delta", stopwatch.BatteryDelta());
  if (stopwatch.TracksFps()) {
    LogFigure("Total Frames", stopwatch.TotalFrames);
    LogFigure("Avg FPS", stopwatch.AverageFps);
    LogFigure("Min FPS", stopwatch.FpsMin);
    LogFigure("Max FPS", stopwatch.FpsMax);
    for (const auto& [frame, time] : stopwatch.CpuFrameTimes) {
      LogFigure(fmt::format("CPU frame {}", frame), time);
      // The lookup with at() finds its entry because MeasureFrame writes the CPU and GPU times
      // together under the same frame number.
      LogFigure(fmt::format("GPU frame {}", frame), stopwatch.GpuFrameTimes.at(frame));
    }
  }
  Highlight("BENCHMARK : End of Report for " + stopwatch.Key());
  Highlight(std::string(RuleLength, 'i'));
}

/// Ends the oldest stopwatch that matches, and says whether there was one.
template <class Predicate>
bool EndFirst(Predicate matches) {
  auto& stopwatches = registry->Stopwatches;
  const auto found = std::ranges::find_if(stopwatches, matches);
  if (found == stopwatches.end()) return false;
  // Moved out and erased before reporting, so the registry no longer lists the stopwatch while its
  // report runs.
  KelmarStopwatch ended = std::move(*found);
  stopwatches.erase(found);
  StopAndReport(std::move(ended));
  return true;
}

class BenchmarkDriver final : public engine::System {
  // Newest first, so that stopwatches whose time ran out in the same frame report from the newest to the oldest.
  void OnAnimate() override {
    auto& stopwatches = registry->Stopwatches;
    // Going backwards also keeps the indexes right: erasing shifts only the later entries, which
    // have had their tick. The condition tests before it decrements, so an empty list does not
    // wrap around.
    for (std::size_t index = stopwatches.size(); index-- > 0;) {
      stopwatches[index].Tick();
      if (stopwatches[index].IsRunning()) continue;
      KelmarStopwatch ended = std::move(stopwatches[index]);
      stopwatches.erase(stopwatches.begin() + static_cast<std::ptrdiff_t>(index));
      StopAndReport(std::move(ended));
    }
  }
};

/// Measures the time for which it is enabled.
class BenchmarkEvents final : public engine::Component {
 public:
  static void Describe(Fields<BenchmarkEvents>& f) {
    f("watch", &BenchmarkEvents::_name).Required();
    f("seconds", &BenchmarkEvents::_seconds);
    f("reportBattery", &BenchmarkEvents::_reportBattery);
    f("reportFps", &BenchmarkEvents::_reportFps);
  }

 private:
  // The values are matched by position, so their order must follow the fields of BenchmarkEvent.
  void OnEnable() override { BenchmarkController::StartWatch({_name, _seconds, _reportBattery, _reportFps}); }
  // Ends by name, not by identity: if the time limit has already ended this stopwatch, the oldest
  // other one of that name ends instead, or nothing happens.
  void OnDisable() override { BenchmarkController::EndWatch(_name); }

  std::string _name;
  std::optional<double> _seconds;
  bool _reportBattery = false;
  bool _reportFps = false;
};

}  // namespace

CORVANE_SYSTEM(BenchmarkDriver, 0);
CORVANE_COMPONENT(BenchmarkEvents);

void BenchmarkController::StartWatch(std::string_view key) {
  StartWatch(Event{.Name = std::string(key)});
}

void BenchmarkController::StartWatch(Event event) {
  Log::Info("BENCHMARK : Starting stopwatch: {}", event.Name);
  // A GUID in form; the count tells the stopwatches of a run apart.
  std::string id = fmt::format("00000000-0000-0000-0000-{:012x}", ++registry->Started);
  const KelmarStopwatch& started = registry->Stopwatches.emplace_back(std::move(event), std::move(id));
  // Sent only after the stopwatch is in the list; the reference holds just until the list next
  // changes.
  if (registry->Analytics) registry->Analytics->ReportStopwatchStart(started);
}

void BenchmarkController::EndWatch(std::string_view key) {
  EndFirst([key](const KelmarStopwatch& stopwatch) { return stopwatch.Key() == key; });
}

void BenchmarkController::StopAll() {
  // Empties the registry before the first report, then reports from the oldest to the newest.
  for (KelmarStopwatch& stopwatch : std::exchange(registry->Stopwatches, {})) StopAndReport(std::move(stopwatch));
}

void BenchmarkController::SetAnalyticsController(Ref<IAnalyticsController> analytics) {
  registry->Analytics = std::move(analytics);
}

}  // namespace corvane::app
