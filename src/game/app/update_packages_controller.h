#pragma once

#include "core/object.h"
#include "core/routine.h"
#include "core/shared.h"
#include "game/app/i_update_packages_controller.h"
#include "game/backend/backend_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::app {

/// Holds the asset packages that the device was last cleared for against those that the backend asks for at the
/// sign-in. A service, made on first use.
class UpdatePackagesController final : public Object, public IUpdatePackagesController {
 public:
  /// How long the check takes.
  static constexpr double CheckSeconds = 0.2;

  UpdatePackagesController(backend::IAuthenticationController& authentication,
                           Shared<platform::PlatformServices> platform);

  void CheckPakageVersions(Callback<void(UpdateClientPackages)> onChecked) override;

 private:
  Routine Check(Callback<void(UpdateClientPackages)> onChecked);
  bool PackagesAreCurrent() const;

  backend::IAuthenticationController& _authentication;
  Shared<platform::PlatformServices> _platform;
};

}  // namespace corvane::app
