/*
 * Records telemetry on the device instead of sending it: analytics, crash, attribution and
 * app-event calls become JSON lines that one shared journal appends to a file. MakeLocalTelemetry
 * creates the journal, and the four sinks that write hold it by shared pointer, so it lives as
 * long as the last of them. Crash reports also carry state gathered by earlier calls: the user id,
 * the custom keys and the latest log lines. The push-token source and the remote settings do
 * without the journal and answer from fixed data.
 */
#include "platform/local_telemetry.h"

#include <charconv>
#include <deque>
#include <fstream>

#include "core/clock.h"
#include "core/json.h"
#include "core/log.h"

namespace corvane::platform {
namespace {

/// The file that all the local services write to. Failing to write is never worth disturbing the game for.
class Journal {
 public:
  Journal(const Clock& clock, std::filesystem::path file, uintmax_t maxBytes)
      : _clock(clock), _file(std::move(file)), _maxBytes(maxBytes) {}

  // Null data leaves the "data" member out of the entry, whereas an empty object is still written
  // as one.
  void Write(std::string_view service, std::string_view name, Json data = nullptr) {
    JsonObject entry{{"time", ToUnixMilliseconds(_clock.Now())}, {"service", service}, {"name", name}};
    if (!data.is_null()) entry["data"] = std::move(data);
    const std::string line = WriteJson(entry) + '\n';
    // A line above the whole limit would not fit even in a new file. Dropping it before the
    // rotation keeps it from pushing out the older file for nothing.
    if (line.size() > _maxBytes) return;

    std::error_code error;
    // A missing file sets the error, which skips the rotation and lets the append below create it.
    // With a limit of 100, a file of 80 bytes and a line of 30 make 110, so the file is renamed
    // first; a line of 20 makes exactly 100 and still fits.
    if (const uintmax_t size = std::filesystem::file_size(_file, error); !error && size + line.size() > _maxBytes) {
      std::filesystem::rename(_file, _file.string() + ".1", error);
      // Without the rename, appending would take the file past its limit, so the line is dropped
      // instead.
      if (error) return;
    }
    // The temporary stream closes at the end of the statement, so no line waits in a buffer
    // between calls. A failed open or write only sets the stream's state and does not throw.
    std::ofstream(_file, std::ios::app) << line;
  }

 private:
  // Held by reference, so the clock must outlive every sink that shares the journal.
  const Clock& _clock;
  std::filesystem::path _file;
  uintmax_t _maxBytes;
};

using SharedJournal = std::shared_ptr<Journal>;

Json ToObject(const EventParameters& parameters) {
  JsonObject object;
  for (const auto& parameter : parameters) {
    // The visit stores each value under its own JSON type, text, integer or floating point. Of two
    // parameters with the same name, the later one wins.
    std::visit([&](const auto& value) { object[parameter.Name] = value; }, parameter.Value);
  }
  return object;
}

std::string_view NameOf(StandardEvent event) {
  switch (event) {
    case StandardEvent::CompletedRegistration: return "CompletedRegistration";
    case StandardEvent::CompletedTutorial: return "CompletedTutorial";
    case StandardEvent::AchievedLevel: return "AchievedLevel";
    case StandardEvent::Rated: return "Rated";
  }
  return "Unknown";
}

class LocalAnalytics final : public IAnalyticsSink {
 public:
  explicit LocalAnalytics(SharedJournal journal) : _journal(std::move(journal)) {}

  ServiceStatus CheckDependencies() override { return ServiceStatus::Available; }
  void SetDebugLogging() override { _debug = true; }
  bool IsReady() const override { return true; }
  void LogEvent(std::string_view name, const EventParameters& parameters) override {
    if (_debug) Log::Info("Analytics event {}", name);
    _journal->Write("analytics", name, ToObject(parameters));
  }
  void SetUserProperty(std::string_view name, const std::optional<std::string>& value) override {
    // A cleared property passes null, so its entry has a name but no data.
    _journal->Write("userProperty", name, value ? Json(*value) : Json());
  }
  void SetUserId(std::string_view id) override { _journal->Write("userId", id); }

 private:
  SharedJournal _journal;
  bool _debug = false;
};

class LocalCrashes final : public ICrashSink, public Object {
 public:
  explicit LocalCrashes(SharedJournal journal) : _journal(std::move(journal)) {}

  void EnableCapture(size_t logLines) override {
    _logLines = logLines;
    // Unsubscribing first lets a repeated call change the line count without handling each message
    // twice.
    Log::MessageReceived().RemoveAll(*this);
    Log::MessageReceived() += {this, &LocalCrashes::OnLogged};
  }
  void ReportNonFatal(std::string_view message) override { Report("non-fatal", message); }
  void SetCustomKey(std::string_view key, std::string_view value) override { _keys[key] = value; }
  void SetUserId(std::string_view id) override { _userId = id; }

 private:
  void Report(std::string_view kind, std::string_view text) {
    _journal->Write(
        kind, text,
        JsonObject{{"userId", _userId}, {"keys", _keys}, {"log", JsonArray(_recent.begin(), _recent.end())}});
  }

  void OnLogged(const LogMessage& message) {
    // The report goes out before the message joins the recent lines, so its log holds only what
    // came earlier. With a limit of 2 and the lines a and b kept, an exception c is reported with
    // a and b, and afterwards b and c remain.
    if (message.Type == LogType::Exception) Report("crash", message.Text);
    _recent.push_back(message.Text);
    while (_recent.size() > _logLines) _recent.pop_front();
  }

  SharedJournal _journal;
  size_t _logLines = 0;
  std::deque<std::string> _recent;
  JsonObject _keys;
  std::string _userId;
};

class LocalAttribution final : public IAttributionSink {
 public:
  explicit LocalAttribution(SharedJournal journal) : _journal(std::move(journal)) {}

  // The first argument is left unnamed and never reaches the journal; only the app id is recorded.
  void Start(std::string_view, std::string_view appId) override {
    _journal->Write("attribution", "Start", Json(appId));
  }
  void TrackEvent(StandardEvent event, const EventParameters& values) override {
    _journal->Write("attribution", NameOf(event), ToObject(values));
  }

 private:
  SharedJournal _journal;
};

class LocalAppEvents final : public IAppEventSink {
 public:
  explicit LocalAppEvents(SharedJournal journal) : _journal(std::move(journal)) {}

  // The result is also kept for IsInitialized, so a later call with an empty id turns it false
  // again.
  bool Initialize(std::string_view applicationId) override { return _initialized = !applicationId.empty(); }
  bool IsInitialized() const override { return _initialized; }
  void ActivateApp() override { _journal->Write("appEvents", "ActivateApp"); }
  void LogAppEvent(StandardEvent event, const EventParameters& parameters) override {
    _journal->Write("appEvents", NameOf(event), ToObject(parameters));
  }

 private:
  SharedJournal _journal;
  bool _initialized = false;
};

class NoPushTokens final : public IPushTokenSource {
 public:
  std::optional<std::string> Token() const override { return std::nullopt; }
};

class FixedRemoteSettings final : public IRemoteSettings {
 public:
  explicit FixedRemoteSettings(std::map<std::string, std::string> values) : _values(std::move(values)) {}

  void Refresh() override {}
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    // The map compares plain strings, so the view has to be copied into one for the lookup.
    const auto found = _values.find(std::string(key));
    return found != _values.end() ? found->second : std::string(fallback);
  }
  int GetInt(std::string_view key, int fallback) const override {
    const std::string text = GetString(key, {});
    int value = fallback;
    // On failure from_chars leaves the value as it was, so a missing key, "abc" or a number too
    // large for int gives the fallback. Parsing stops at the first character that does not fit:
    // "12ab" reads as 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }

 private:
  std::map<std::string, std::string> _values;
};

}  // namespace

std::string_view NameOf(ServiceStatus status) {
  switch (status) {
    case ServiceStatus::Available: return "Available";
    case ServiceStatus::Missing: return "Missing";
    case ServiceStatus::Disabled: return "Disabled";
    case ServiceStatus::Updating: return "Updating";
    case ServiceStatus::UpdateRequired: return "UpdateRequired";
    case ServiceStatus::Other: return "Other";
  }
  return "Other";
}

Telemetry MakeLocalTelemetry(const Clock& clock, std::filesystem::path file,
                             std::map<std::string, std::string> remoteSettings, uintmax_t maxBytes) {
  // All four writing sinks must share this one journal, since each size check and rename concerns
  // the same file.
  const auto journal = std::make_shared<Journal>(clock, std::move(file), maxBytes);
  return {.Analytics = std::make_unique<LocalAnalytics>(journal),
          .Crashes = std::make_unique<LocalCrashes>(journal),
          .Attribution = std::make_unique<LocalAttribution>(journal),
          .AppEvents = std::make_unique<LocalAppEvents>(journal),
          .PushTokens = std::make_unique<NoPushTokens>(),
          .RemoteSettings = std::make_unique<FixedRemoteSettings>(std::move(remoteSettings))};
}

}  // namespace corvane::platform
