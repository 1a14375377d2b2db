#pragma once

#include "core/callback.h"

namespace corvane::app {

struct UpdateClientPackages {
  bool LatestVersion = false;
};

/// Judges the asset packages that the device holds by those that the backend asks for at the sign-in.
class IUpdatePackagesController {
 public:
  virtual ~IUpdatePackagesController() = default;

  /// Calls back after a short wait.
  virtual void CheckPakageVersions(Callback<void(UpdateClientPackages)> onChecked) = 0;
};

}  // namespace corvane::app
