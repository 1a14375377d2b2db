#pragma once

#include <string>
#include <vector>

namespace corvane::app {

/// The features that the last level-up opened.
struct FeatureUnlockedSignal {
  std::vector<std::string> Features;
};

}  // namespace corvane::app
