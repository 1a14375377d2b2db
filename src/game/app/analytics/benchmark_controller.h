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
  };

  static void StartWatch(std::string_view key);
  static void StartWatch(Event event);
  /// Ends the oldest stopwatch of that key, if there is one.
  static void EndWatch(std::string_view key);
  static void StopAll();
  static void SetAnalyticsController(Ref<IAnalyticsController> analytics);
};

}  // namespace corvane::app
