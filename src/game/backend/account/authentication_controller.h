#pragma once

#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "game/app/app_fwd.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/model/gs_error.h"
#include "game/backend/script_messages.h"

namespace corvane::backend {

class ICredentialsController;
class IGS_PlayerModule;

/// A service. A saved login is forgotten only when the backend says that it does not know it.
class AuthenticationController final : public Object, public IAuthenticationController, public IInitializable {
 public:
  AuthenticationController(SignalBus& signalBus, IGS_PlayerModule& playerModule, ICredentialsController& credentials,
                           Shared<app::VersionInformation> version);

  void Initialize() override;

  Shared<KelmarAuthenticationResponse> AuthenticationResponse() const override { return _response; }
  bool LoggedIn() const override { return _loggedIn; }
  void AuthenticateDevice() override;
  void AuthenticateUsingCredentials() override;
  void Logout() override;
  void Login(const std::string& username, bool changeState) override;
  void Login(const std::string& username, const std::string& password, bool changeState) override;

 private:
  /// With `isFallback`, another saved login has just been refused.
  void SignInAtStart(bool isFallback);
  void OnStartFailed(const GSError& error, const std::string& username, bool isFallback);
  void OnDeviceFailed(GSError error);
  void OnLoginFailed(const GSError& error, const std::string& username, const std::string& password);
  /// Shows the notice for an outdated client, if that is the error.
  bool ReportOutdated(const GSError& error);

  /// Makes the answer the current one, and says whether the player may go on.
  bool Accept(const platform::BackendAnswer& answer);
  void OnSignedIn(platform::BackendAnswer answer);
  void EnterAccount();
  bool IsPlayerBanned();

  void OnBanMessage(const ScriptMessage& message);
  void OnSessionTerminatedMessageReceived();
  void OnLoggedOut();

  SignalBus& _signalBus;
  IGS_PlayerModule& _playerModule;
  ICredentialsController& _credentials;
  Shared<app::VersionInformation> _version;
  Shared<KelmarAuthenticationResponse> _response;
  bool _loggedIn = false;
  bool _accountWasLoaded = false;
};

}  // namespace corvane::backend
