/*
 * Declares the service that holds the account record for the rest of the game and carries out its
 * creation, registration and refreshing. The getters answer from memory or local storage without
 * asking the backend, while answers to the requests arrive later through callbacks and are passed
 * on as events, signals or notices. InitializeAsync is the awaited way to the account.
 */
#pragma once

#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/script_messages.h"
#include "game/economy/economy_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::backend {

class IAuthenticationController;
class ICredentialsController;
class IGS_PlayerModule;
struct GetAccountDetailsResponse;

/// A service. It also derives from each sign-in what kind of account the session rests on.
class AccountManagementController final : public Object, public IAccountManagementController, public IInitializable {
 public:
  // The four references are held as they are, so their objects must outlive this one; the platform
  // services are shared.
  AccountManagementController(SignalBus& signalBus, IGS_PlayerModule& playerModule, ICredentialsController& credentials,
                              IAuthenticationController& authentication, Shared<platform::PlatformServices> platform);

  void Initialize() override;

  int Priority() const override { return -1; }
  // Turns false again when ClearAccountDetails drops the record.
  bool IsInitialized() const override { return static_cast<bool>(_account); }
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override;

  std::optional<Ban> ChatBan() const override { return BanOf(&CustomAuthenticationResponse::IsChatBanned); }
  std::optional<Ban> ChatShadowBan() const override { return BanOf(&CustomAuthenticationResponse::IsChatShadowBanned); }
  std::optional<Ban> LoginBan() const override { return BanOf(&CustomAuthenticationResponse::IsLoginBanned); }
  // Null until a fetch has brought an account. Callers share the record with this class, so they
  // see its later changes, such as a balance or a verified address.
  Shared<PlayerAccount> Account() const override { return _account; }
  // The reference stays valid, but a new answer or ClearInstanceSegments changes what it shows.
  const std::vector<ServerInfo>& Segments() const override { return _segmentInformation.Segments; }
  const std::vector<BattlePassDetails>& BattlePasses() const override { return _battlePasses; }
  bool UsingDeviceAuth() const override { return _usingDeviceAuth; }
  bool IsRegistered() const override;
  bool UserHasRegisteredAnAccount() const override;
  const std::string& CurrentToken() const override { return _currentToken; }
  void SetCurrentToken(std::string token) override { _currentToken = std::move(token); }

  void RegisterPlayer(const std::string& email, const std::string& password) override;
  void CreateAccount(Callback<void(GSError)> onError) override;
  void ResetPassword(const std::string& email) override;
  void GetPlayersInstances() override;
  void GetAccountDetails() override;
  void ClearAccountDetails() override { _account.Reset(); }
  void GetInstanceSegments() override;
  void ClearInstanceSegments() override { _segmentInformation = {}; }

 private:
  std::optional<Ban> BanOf(Ban CustomAuthenticationResponse::* kind) const;
  bool HasSecure(std::string_view key) const;
  void SetSecure(std::string_view key, bool present);
  void SetRegistered(bool registered);

  void OnAuthentication(const Shared<KelmarAuthenticationResponse>& response);
  void OnLogout();
  void OnAccountCreated(const std::optional<FeatureSettings>& features);
  Async<> RunPauseAfterCreatingAccount();
  void OnRegistered();
  void OnRegisterMessageReceived();
  void OnGetAccountData(Shared<GetAccountDetailsResponse> response);
  void OnGetAccountDataError(GSError error);
  // Logs out when the error is InvalidPlayerAccount; any other leaves the account alone.
  void ForgetAccountOnError(const GSError& error);
  void RegisterPushToken();
  void OnBalanceUpdated(const economy::BalanceUpdatedSignal& signal);
  void OnCompensationWarning(const ScriptMessage& message);

  SignalBus& _signalBus;
  IGS_PlayerModule& _playerModule;
  ICredentialsController& _credentials;
  IAuthenticationController& _authentication;
  Shared<platform::PlatformServices> _platform;

  Shared<PlayerAccount> _account;
  SegmentInfo _segmentInformation;
  // Replaced by a sign-in answer that carries MetaList, otherwise kept.
  std::vector<BattlePassDetails> _battlePasses;
  std::string _currentToken;
  // Provisional after a sign-in without MetaList, otherwise true for an account that is created
  // but not registered.
  bool _usingDeviceAuth = false;
  bool _isInitializing = false;
  // Guards CreateAccount against a second request; the IsCreatingAccount mark in secure storage is
  // separate and survives a restart.
  bool _isCreatingAccount = false;
};

}  // namespace corvane::backend
