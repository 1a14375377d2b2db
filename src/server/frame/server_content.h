// The collections that only the backend reads, and the list of those that clients sync.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/fields_fwd.h"
#include "core/json.h"

namespace corvane::server {

class Content;

/// A document of "Instances": a world of its own characters, teams and ranks. The document also holds the other
/// members that the client's server list shows.
struct InstanceInfo {
  static constexpr std::string_view Collection = "Instances";

  std::string Id;
  std::string Segment;
  int MaxPlayers = 0;
  /// The hour, in UTC, at which the instance's day begins.
  int ResetHour = 0;

  /// The instance's day as a date; it changes at the daily reset.
  [[nodiscard]] std::chrono::sys_days DayAt(Instant time) const;
  [[nodiscard]] Instant StartOf(std::chrono::sys_days day) const;

  static void Describe(Fields<InstanceInfo>& f);
};

/// A document of "Features". A feature without one is closed.
struct FeatureInfo {
  static constexpr std::string_view Collection = "Features";

  std::string Name;
  int MinLevel = 0;
  bool IsActive = true;

  static void Describe(Fields<FeatureInfo>& f);
};

/// The "featureSettings" of an answer.
[[nodiscard]] JsonObject FeatureSettingsOf(const Content& content);

[[nodiscard]] bool IsSyncedCollection(std::string_view name);
/// The "metaList" of an answer: the version of every synced collection.
[[nodiscard]] JsonObject MetaListOf(const Content& content);

}  // namespace corvane::server
