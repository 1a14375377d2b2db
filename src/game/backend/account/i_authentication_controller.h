#pragma once

#include <string>

#include "core/shared.h"

namespace corvane::backend {

struct KelmarAuthenticationResponse;

/// Signs the player in and out. Each accepted answer is fired as `Shared<KelmarAuthenticationResponse>`.
class IAuthenticationController {
 public:
  virtual ~IAuthenticationController() = default;

  /// The last answer, accepted or not; empty before the first.
  virtual Shared<KelmarAuthenticationResponse> AuthenticationResponse() const = 0;
  virtual bool LoggedIn() const = 0;

  virtual void AuthenticateDevice() = 0;
  /// The sign-in at start: with the last used saved login, else with the device.
  virtual void AuthenticateUsingCredentials() = 0;
  /// Forgets the saved logins and restarts the game.
  virtual void Logout() = 0;
  /// With a saved login. With `changeState`, the account load follows.
  virtual void Login(const std::string& username, bool changeState) = 0;
  /// The login is saved once the backend has accepted it.
  virtual void Login(const std::string& username, const std::string& password, bool changeState) = 0;
};

}  // namespace corvane::backend
