/*
 * Compares the package version asked for at the sign-in with the one stored in the device's
 * preferences. The check runs as a routine, so the answer comes through the callback after a short
 * delay and not from the call itself.
 */
#include "game/app/update_packages_controller.h"

#include "core/scheduler.h"
#include "core/waits.h"
#include "game/app/asset_version.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/model/authentication_response.h"
#include "platform/platform_services.h"

namespace corvane::app {

UpdatePackagesController::UpdatePackagesController(backend::IAuthenticationController& authentication,
                                                   Shared<platform::PlatformServices> platform)
    : _authentication(authentication), _platform(std::move(platform)) {}

void UpdatePackagesController::CheckPakageVersions(Callback<void(UpdateClientPackages)> onChecked) {
  Scheduler::Current().StartRoutine(Check(std::move(onChecked)), Segment::LateUpdate);
}

Routine UpdatePackagesController::Check(Callback<void(UpdateClientPackages)> onChecked) {
  co_await Delay(CheckSeconds);
  // Compared after the delay, so it uses the sign-in answer held at that moment.
  if (onChecked) onChecked({.LatestVersion = PackagesAreCurrent()});
}

bool UpdatePackagesController::PackagesAreCurrent() const {
  const Shared<backend::KelmarAuthenticationResponse> signIn = _authentication.AuthenticationResponse();
  const int least =
      signIn && signIn->CustomAuthenticationResponse ? signIn->CustomAuthenticationResponse->PackageVersion : 0;
  // Both sides fall back to 0, so with no answer and nothing stored the packages count as current.
  // If 7 is asked for and 6 is stored, they do not.
  return least <= _platform->Preferences.GetInt(ClearedVersionKey, 0);
}

}  // namespace corvane::app
