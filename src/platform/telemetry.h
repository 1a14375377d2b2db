#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The outside services that a deployment may plug in. The defaults (local_telemetry.h) send nothing anywhere.
// All are owned by PlatformServices and used on the main thread.
namespace corvane::platform {

struct EventParameter {
  std::string Name;
  std::variant<std::string, int64_t, double> Value;

  bool operator==(const EventParameter&) const = default;
};
using EventParameters = std::vector<EventParameter>;

/// Events that the attribution and app-event services know under names of their own.
enum class StandardEvent { CompletedRegistration, CompletedTutorial, AchievedLevel, Rated };

/// What a service found when it checked what it needs to run.
enum class ServiceStatus { Available, Missing, Disabled, Updating, UpdateRequired, Other };

[[nodiscard]] std::string_view NameOf(ServiceStatus status);

class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;

  /// Checks what the service needs, mends what it can, and tells whether it can run now.
  virtual ServiceStatus CheckDependencies() = 0;
  /// The service's own log writes everything it does, for a deployment that looks into it.
  virtual void SetDebugLogging() = 0;
  /// Whether the service has finished starting.
  [[nodiscard]] virtual bool IsReady() const = 0;
  virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
  /// Nothing clears the property.
  virtual void SetUserProperty(std::string_view name, const std::optional<std::string>& value) = 0;
  /// Empty clears the id.
  virtual void SetUserId(std::string_view id) = 0;
};

class ICrashSink {
 public:
  virtual ~ICrashSink() = default;

  /// From now on every logged exception is reported, with the last `logLines` lines of the log.
  virtual void EnableCapture(size_t logLines) = 0;
  /// Something went wrong that the game has dealt with.
  virtual void ReportNonFatal(std::string_view message) = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void SetUserId(std::string_view id) = 0;
};

class IAttributionSink {
 public:
  virtual ~IAttributionSink() = default;

  virtual void Start(std::string_view key, std::string_view appId) = 0;
  virtual void TrackEvent(StandardEvent event, const EventParameters& values) = 0;
};

class IAppEventSink {
 public:
  virtual ~IAppEventSink() = default;

  /// Returns whether the service started.
  virtual bool Initialize(std::string_view applicationId) = 0;
  [[nodiscard]] virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(StandardEvent event, const EventParameters& parameters) = 0;
};

class IPushTokenSource {
 public:
  virtual ~IPushTokenSource() = default;

  /// The device's token for push notifications, or nothing while the service has given none.
  [[nodiscard]] virtual std::optional<std::string> Token() const = 0;
};

class IRemoteSettings {
 public:
  virtual ~IRemoteSettings() = default;

  /// Fetches the values again.
  virtual void Refresh() = 0;
  [[nodiscard]] virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
  [[nodiscard]] virtual int GetInt(std::string_view key, int fallback) const = 0;
};

}  // namespace corvane::platform
