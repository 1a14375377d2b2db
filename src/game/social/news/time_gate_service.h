#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/object.h"
#include "core/shared.h"
#include "game/data/data_fwd.h"
#include "game/data/internet_time.h"
#include "game/social/model/event_timestamps.h"
#include "platform/platform_fwd.h"

namespace corvane::social {

/// Tells whether moments named by event ids have come, against the web clock. The moments are the documents of
/// "EventTimestamps", so the backend can move a date without a new text. The web clock is read at most every five
/// minutes while it answers; without its time, the device's clock decides. A service of the container; main thread.
class TimeGateService : public Object {
 public:
  static constexpr std::chrono::minutes CheckInterval{5};

  TimeGateService(data::ICloudSyncController& cloudSync, Shared<platform::PlatformServices> platform);
  ~TimeGateService() override;

  bool IsInitialized() const;
  /// Whether the moment has come. A blank id, or one that no document names, has.
  Async<bool> IsAvailable(std::string eventId);
  /// Whether the window is open: `start` has come and `end`, unless blank, has not.
  Async<bool> IsAvailable(std::string start, std::string end);

 protected:
  /// Nothing when the web clock cannot be read.
  virtual Async<std::optional<data::WorldClockTime>> ReadWebClock();

 private:
  void BuildData();
  Async<Instant> Now();

  data::ICloudSyncController& _cloudSync;
  Shared<platform::PlatformServices> _platform;
  std::optional<std::vector<Shared<EventTimestamps>>> _eventTimestamps;
  Instant _nextInternetCheck{};
  bool _checkingTime = false;
  std::optional<data::WorldClockTime> _time;
};

}  // namespace corvane::social
