#pragma once

#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"

namespace corvane::backend {

struct FeatureSetting {
  static void Describe(Fields<FeatureSetting>& f);

  int MinimumLevel = 0;
  std::optional<bool> IsActive;
};

/// By feature name. A feature that is not named is closed.
using FeatureSettings = OrderedMap<std::string, FeatureSetting>;

}  // namespace corvane::backend
