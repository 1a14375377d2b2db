#pragma once

#include <string_view>

#include "core/ref.h"
#include "game/app/analytics/kelmar_stopwatch.h"

namespace corvane::app {

class IAnalyticsController;

/// The running stopwatches of the process. Their starts and ends go to analytics, and their ends to the log too.
///
///     BenchmarkController::StartWatch(BenchmarkController::Event_Keys::Track_ALD);
class BenchmarkController {
 public:
  using Event = BenchmarkEvent;

  struct Event_Keys {
    static constexpr std::string_view Track_Launch = "Track_Launch";
    static constexpr std::string_view Track_ALD = "Track_ALD";
    // For the scenes' BenchmarkEvents.
    static constexpr std::string_view Track_Root = "Track_Root";
    static constexpr std::string_view Track_Static = "Track_Static";
    static constexpr std::string_view Track_KelmarInstaller = "Track_KelmarInstaller";
    static constexpr std::string_view Track_View_Load = "Track_View_Load";
    static constexpr std::string_view Track_Scene_Load = "Track_Scene_Load";
    static constexpr std::string_view Track_Battery = "Track_Battery";
    static constexpr std::string_view Track_Battle = "Track_Battle";
    static constexpr std::string_view Track_FPS = "Track_FPS";
    static constexpr std::string_view Track_Benchmark = "Track_Benchmark";
  };

  static void StartWatch(std::string_view key);
  static void StartWatch(Event event);
  /// Ends the oldest stopwatch of that key, if there is one.
  static void EndWatch(std::string_view key);
  static void StopAll();
  static void SetAnalyticsController(Ref<IAnalyticsController> analytics);
};

}  // namespace corvane::app
