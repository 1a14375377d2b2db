/*
 * Abstract contract for signing in and for the account and character data behind it. Signing in,
 * by device or by name and password, hands over the platform's own answer, while the other
 * requests give typed responses. Account data and character data can be read with callbacks or
 * awaited; the tutorial choice and the state sync are awaitable only.
 */
#pragma once

#include <string>

#include "core/json.h"
#include "game/backend/model/account_responses.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/backend/result.h"
#include "game/tutorial/model/tutorial_package.h"
#include "platform/backend/protocol.h"

namespace corvane::backend {

/// Signing in, the account, its characters and their state.
class IGS_PlayerModule {
 public:
  // Virtual, so that an implementation can be destroyed through a pointer to this interface.
  virtual ~IGS_PlayerModule() = default;

  // The success callback gets an untyped BackendAnswer, so the caller has to read the fields it
  // needs out of it, as with PlayerLogin.
  virtual void AuthenticateDevice(const std::string& clientVersion, Callback<void(platform::BackendAnswer)> onSuccess,
                                  OnError onError) = 0;
  virtual void PlayerLogin(const std::string& userName, const std::string& password, const std::string& clientVersion,
                           Callback<void(platform::BackendAnswer)> onSuccess, OnError onError) = 0;
  /// Ends the session without a request, and calls back at once.
  virtual void PlayerLogout(Callback<void()> onDone) = 0;
  virtual void GetAccountSettings(OnSuccess<GetSettingsResponse> onSuccess, OnError onError) = 0;
  // Takes a free JSON object, so the compiler checks neither the names nor the types of the
  // settings.
  virtual void SetAccountSettings(const JsonObject& settings, OnSuccess<SetSettingsResponse> onSuccess,
                                  OnError onError) = 0;
  virtual void SendResetPassword(const std::string& email, OnSuccess<ResetPasswordResponse> onSuccess,
                                 OnError onError) = 0;
  virtual void CreatePlayerAccount(OnSuccess<CreateAccountResponse> onSuccess, OnError onError) = 0;
  virtual void SetCharacterName(const std::string& name, OnSuccess<SetPlayerNameResponse> onSuccess,
                                OnError onError) = 0;
  // The name comes first and the instance second; both are strings, so a swap still compiles.
  virtual void CreateCharacter(const std::string& name, const std::string& instance,
                               OnSuccess<CreateCharacterResponse> onSuccess, OnError onError) = 0;
  virtual void GetPlayerInstances(OnSuccess<GetPlayerInstancesResponse> onSuccess, OnError onError) = 0;
  virtual void GetInstances(OnSuccess<GetInstanceSegmentsResponse> onSuccess, OnError onError) = 0;
  virtual void PlayerRegisterAccount(const std::string& email, const std::string& password, bool sendEmail,
                                     OnSuccess<RegisterPlayerResponse> onSuccess, OnError onError) = 0;
  virtual void GetAccountData(OnSuccess<GetAccountDetailsResponse> onSuccess, OnError onError) = 0;
  virtual Answer<GetAccountDetailsResponse> GetAccountData() = 0;
  // Character data belongs to one instance and needs its name, unlike the account data above.
  virtual void GetCharacterData(const std::string& instance, OnSuccess<GetCharacterDataResponse> onSuccess,
                                OnError onError) = 0;
  virtual Answer<GetCharacterDataResponse> GetCharacterData(const std::string& instance) = 0;
  // Has no error callback, so the signature gives the caller no way to hear of a failure.
  virtual void SendPushRegistrationRequest(const std::string& deviceOs, const std::string& token,
                                           OnSuccess<GSResponse> onSuccess) = 0;
  virtual Answer<tutorial::SelectTutorialPackageResponse> SelectTutorialPackage(int pack) = 0;
  virtual Answer<SyncPlayerStateResponse> SyncPlayerState() = 0;
};

}  // namespace corvane::backend
