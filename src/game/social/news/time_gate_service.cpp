/*
 * Decides whether an event's moment has passed by comparing its synced timestamp with a shared
 * clock reading. A watcher refreshes the cached timestamps, and queries wait until the cloud sync
 * is initialized. Now lets one caller read the web clock while the others wait for its result.
 */
#include "game/social/news/time_gate_service.h"

#include "core/cancellation.h"
#include "core/log.h"
#include "core/scope_exit.h"
#include "core/text.h"
#include "core/time.h"
#include "core/waits.h"
#include "game/app/model/date_time_helper.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/social/model/social_collections.h"
#include "platform/platform_services.h"

namespace corvane::social {
namespace {

constexpr Logger TimeGateLog("TimeGateService: ");

}  // namespace

TimeGateService::TimeGateService(data::ICloudSyncController& cloudSync, Shared<platform::PlatformServices> platform)
    : _cloudSync(cloudSync), _platform(std::move(platform)) {
  _cloudSync.AddWatcher<EventTimestampsCache>({this, &TimeGateService::BuildData});
}

TimeGateService::~TimeGateService() {
  // Names the same object and method as the constructor did, so that no update reaches a destroyed
  // service.
  _cloudSync.RemoveWatcher<EventTimestampsCache>({this, &TimeGateService::BuildData});
}

bool TimeGateService::IsInitialized() const {
  return _cloudSync.IsInitialized();
}

void TimeGateService::BuildData() {
  _eventTimestamps = _cloudSync.QueryCacheWhere<EventTimestampsCache>([](const EventTimestamps&) { return true; });
}

Async<bool> TimeGateService::IsAvailable(std::string eventId) {
  if (IsBlank(eventId)) co_return true;
  co_await WaitUntil([this] { return IsInitialized(); });
  // An empty cache is queried again at each call, so timestamps that arrive late are still found.
  if (!_eventTimestamps || _eventTimestamps->empty()) BuildData();
  // A watcher may replace the list while this query waits for the clock: it keeps the one that it found.
  const std::vector<Shared<EventTimestamps>> timestamps =
      _eventTimestamps.value_or(std::vector<Shared<EventTimestamps>>{});
  const EventTimestamps* moment = FindMoment(timestamps, eventId);
  if (!moment) co_return true;
  const Instant at = app::DateTimeHelper::ToDateTime(moment->DateInMillisecondsSinceUnixEpoch, false);
  co_return at <= co_await Now();
}

// The start counts as inside and the end as outside: for a window from 10:00 to 12:00, 10:00 is
// open and 12:00 is closed. An end id that no document names counts as passed, which closes the
// window.
Async<bool> TimeGateService::IsAvailable(std::string start, std::string end) {
  if (!co_await IsAvailable(std::move(start))) co_return false;
  // Needs its own test, since a blank id counts as passed and would close the window below.
  if (IsBlank(end)) co_return true;
  co_return !co_await IsAvailable(std::move(end));
}

Async<Instant> TimeGateService::Now() {
  if (_checkingTime) {
    co_await WaitWhile([this] { return _checkingTime; });
  } else if (!_time || _nextInternetCheck < Time::Now()) {
    _checkingTime = true;
    // Also runs on cancellation or an error; a flag left set would keep later callers waiting
    // forever.
    const ScopeExit done([this] { _checkingTime = false; });
    // Dropped before the read, so after a failure the device's clock is used and the next call
    // tries the web clock again without waiting for the interval.
    _time.reset();
    try {
      _time = co_await ReadWebClock();
    } catch (const Cancelled&) {
      throw;
    } catch (const std::exception& error) {
      TimeGateLog.Warning("the web clock failed: {}", error.what());
    }
    _nextInternetCheck = Time::Now() + CheckInterval;
  }
  co_return _time ? _time->CurrentDateTime : Time::Now();
}

Async<std::optional<data::WorldClockTime>> TimeGateService::ReadWebClock() {
  return data::InternetTime::CheckCurrent(_platform->Settings.WebClockUrl);
}

}  // namespace corvane::social
