#pragma once

#include <string_view>

#include "platform/platform_fwd.h"

namespace corvane::app {

/// Which areas of the game are open to the player. Everything is, until the backend has sent its settings.
class IFeatureController {
 public:
  virtual ~IFeatureController() = default;

  virtual bool FeatureActive(std::string_view feature) const = 0;
  /// Also gives the level that opens the feature; 0 for an unknown one.
  virtual bool FeatureActive(std::string_view feature, int& level) const = 0;
  /// False for an event of a closed feature.
  virtual bool FeatureActive(const platform::BackendRequest& request) const = 0;
  /// -1 when nothing is left to open.
  virtual int GetLevelForNextFeatureUnlock(int currentLevel) const = 0;
  virtual bool IsFeatureUnlockedOnLevelUp(int newLevel) const = 0;
};

}  // namespace corvane::app
