#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/telemetry.h"

namespace corvane {
class Clock;
}

namespace corvane::platform {

/// One implementation of each outside service. A deployment or a test may replace any of them before the game starts.
struct Telemetry {
  std::unique_ptr<IAnalyticsSink> Analytics;
  std::unique_ptr<ICrashSink> Crashes;
  std::unique_ptr<IAttributionSink> Attribution;
  std::unique_ptr<IAppEventSink> AppEvents;
  std::unique_ptr<IPushTokenSource> PushTokens;
  std::unique_ptr<IRemoteSettings> RemoteSettings;
};

inline constexpr uintmax_t DefaultTelemetryBytes = uintmax_t{1024} * 1024;

/// Services that send nothing anywhere. Reports go to `file`, one JSON object a line; when it would pass `maxBytes`
/// it replaces "<file>.1" and a new one begins. There is no push token, and the remote settings are the given ones.
[[nodiscard]] Telemetry MakeLocalTelemetry(const Clock& clock, std::filesystem::path file,
                                           std::map<std::string, std::string> remoteSettings = {},
                                           uintmax_t maxBytes = DefaultTelemetryBytes);

}  // namespace corvane::platform
