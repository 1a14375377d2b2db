#pragma once

#include <optional>
#include <string>

#include "core/async.h"
#include "core/clock.h"
#include "core/fields_fwd.h"

namespace corvane::data {

/// What the game reads of the web clock's answer.
struct WorldClockTime {
  static void Describe(Fields<WorldClockTime>& f);

  Instant CurrentDateTime;
};

namespace InternetTime {
/// Asks the web clock of the deployment (`DeploymentSettings::WebClockUrl`), for what must not depend on the device's
/// clock. Nothing when there is none, or it cannot be read.
Async<std::optional<WorldClockTime>> CheckCurrent(std::string serviceUrl);
}  // namespace InternetTime

}  // namespace corvane::data
