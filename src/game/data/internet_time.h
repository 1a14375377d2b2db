#pragma once

#include <optional>
#include <string>

#include "core/async.h"
#include "core/clock.h"
#include "core/fields_fwd.h"
#include "core/json.h"

namespace corvane::data {

/// The web clock's answer. The time gate compares with `CurrentDateTime`; the rest is kept as the clock gives it.
struct WorldClockTime {
  static void Describe(Fields<WorldClockTime>& f);

  /// In UTC.
  Instant CurrentDateTime;
  /// The clock's own offset text, which may carry a zone.
  std::optional<std::string> UtcOffset;
  std::optional<bool> IsDayLightSavingsTime;
  std::optional<std::string> DayOfTheWeek;
  std::optional<std::string> TimeZoneName;
  std::optional<double> CurrentFileTime;
  std::optional<std::string> OrdinalDate;
  Json ServiceResponse;
};

namespace InternetTime {
/// Asks the web clock of the deployment (`DeploymentSettings::WebClockUrl`), for what must not depend on the device's
/// clock. Nothing when there is none, or it cannot be read.
Async<std::optional<WorldClockTime>> CheckCurrent(std::string serviceUrl);
}  // namespace InternetTime

}  // namespace corvane::data
