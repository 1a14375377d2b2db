/*
 * Keeps two tallies for each request name, one carried across runs in a JSON file and one for this
 * run, plus the times of its last two triggers. The constructor loads the file, `Trigger` updates
 * the maps in memory, and only `Dispose` writes the file back, so a run that ends without it
 * leaves the file as it was. An empty `_overall` switches counting off, and `Trigger` and `Report`
 * both check for it first.
 */
#include "game/devtools/persistent_counter.h"

#include <fmt/format.h>

#include "core/json.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "core/time.h"
#include "game/devtools/debug_panel.h"
#include "platform/files.h"

namespace corvane::devtools {
namespace {

constexpr Logger CounterLog("PersistentCounter: ");

double Now() {
  return Time::GetClock().Seconds();
}

std::string ShortName(const std::string& name) {
  const auto dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace

PersistentCounter::PersistentCounter(std::filesystem::path dataFolder, SignalBus& bus)
    : _bus(bus), _file(dataFolder / FileName) {
  // Filled before the read, so that a missing file leaves an empty map, which counts, and not an
  // empty optional, which stops the counting.
  _overall.emplace();
  try {
    const std::optional<std::string> text = platform::ReadFile(_file);
    if (!text) return;
    const Json json = ParseJson(*text);
    // Null turns counting off for good: `Dispose` writes null back, so the next run reads it
    // again.
    if (json.is_null()) {
      _overall.reset();
      return;
    }
    for (const auto& [name, count] : json.as_object()) {
      (*_overall)[std::string(name)] = static_cast<int>(count.to_number<std::int64_t>());
    }
  } catch (const std::exception& error) {
    CounterLog.Warning("the counts could not be read, and start anew: {}", error.what());
    // Drops the entries copied before the failure, so that a bad file does not leave partial
    // counts.
    _overall.emplace();
  }
  const double now = Now();
  // Names from earlier runs start at session 0, with the load time standing in for a last call.
  for (const auto& [name, count] : *_overall) {
    _session[name] = 0;
    _times.emplace(name, Times(now));
  }
}

void PersistentCounter::Trigger(const std::string& name) {
  if (!_overall) return;
  if (!_registered) {
    _bus.Fire(DebugPanel::Signal{{{.group = DebugPanel::Requests,
                                   .text = "Write to console",
                                   .description = "Print Request Count",
                                   .onClick = {this, &PersistentCounter::Print}}}});
    _registered = true;
  }
  const double now = Now();
  if (!_overall->contains(name)) {
    (*_overall)[name] = 1;
    _session[name] = 1;
    _times.insert_or_assign(name, Times(now));
    return;
  }
  ++(*_overall)[name];
  const int session = ++_session[name];
  Times& times = _times.try_emplace(name, now).first->second;
  times.Trigger(now);
  // Triggers at 10 s and 13 s give 3, so the second warns; a gap of exactly 4 does not. A name
  // loaded from the file has the load time as its previous time, so `session > 1` keeps its first
  // call in this run from warning.
  if (times.SecondsPassed() < WarningSeconds && session > 1)
    CounterLog.Warning("{} called in less than 4 seconds.", name);
}

std::vector<std::string> PersistentCounter::Report() const {
  std::vector<std::string> lines;
  if (!_overall) return lines;
  const double now = Now();
  for (const auto& [name, count] : *_overall) {
    const auto times = _times.find(name);
    const double since = times == _times.end() ? 0 : times->second.SinceLast(now);
    const double between = times == _times.end() ? 0 : times->second.SecondsPassed();
    lines.push_back(fmt::format("{} Total:{} Session:{}. Time Since Last Call {:.3f} Time Between Calls {:.3f}",
                                ShortName(name), count, SessionCount(name), since, between));
  }
  return lines;
}

void PersistentCounter::Print() const {
  for (const std::string& line : Report()) CounterLog.Warning("{}", line);
}

int PersistentCounter::OverallCount(const std::string& name) const {
  return _overall ? _overall->ValueOr(name) : 0;
}

int PersistentCounter::SessionCount(const std::string& name) const {
  const auto count = _session.find(name);
  return count == _session.end() ? 0 : count->second;
}

void PersistentCounter::Dispose() {
  Json json = nullptr;
  if (_overall) {
    JsonObject counts;
    for (const auto& [name, count] : *_overall) counts[name] = count;
    json = std::move(counts);
  }
  try {
    platform::WriteFileAtomically(_file, WriteJson(json));
  } catch (const std::exception& error) {
    CounterLog.Error("the counts could not be written: {}", error.what());
  }
}

}  // namespace corvane::devtools
