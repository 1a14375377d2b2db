/*
 * Declares the account, sign-in and character calls as the concrete IGS_PlayerModule, built with
 * the constructors of RequestModule. Sign-in passes back a platform answer, while the requests for
 * data and changes pass back typed responses, by callback or as an Answer.
 */
#pragma once

#include "game/backend/modules/i_player_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

// Declares no fields of its own; the controller that the calls send through comes from
// RequestModule. The class is final, so a substitute has to implement IGS_PlayerModule instead of
// deriving from this one.
class BackendController_Player final : public RequestModule, public IGS_PlayerModule {
 public:
  using RequestModule::RequestModule;

  void AuthenticateDevice(const std::string& clientVersion, Callback<void(platform::BackendAnswer)> onSuccess,
                          OnError onError) override;
  void PlayerLogin(const std::string& userName, const std::string& password, const std::string& clientVersion,
                   Callback<void(platform::BackendAnswer)> onSuccess, OnError onError) override;
  // There is no error callback because logging out waits for no server answer: it resets the
  // session and then calls onDone.
  void PlayerLogout(Callback<void()> onDone) override;
  void GetAccountSettings(OnSuccess<GetSettingsResponse> onSuccess, OnError onError) override;
  void SetAccountSettings(const JsonObject& settings, OnSuccess<SetSettingsResponse> onSuccess,
                          OnError onError) override;
  void SendResetPassword(const std::string& email, OnSuccess<ResetPasswordResponse> onSuccess,
                         OnError onError) override;
  void CreatePlayerAccount(OnSuccess<CreateAccountResponse> onSuccess, OnError onError) override;
  void SetCharacterName(const std::string& name, OnSuccess<SetPlayerNameResponse> onSuccess, OnError onError) override;
  void CreateCharacter(const std::string& name, const std::string& instance,
                       OnSuccess<CreateCharacterResponse> onSuccess, OnError onError) override;
  void GetPlayerInstances(OnSuccess<GetPlayerInstancesResponse> onSuccess, OnError onError) override;
  void GetInstances(OnSuccess<GetInstanceSegmentsResponse> onSuccess, OnError onError) override;
  void PlayerRegisterAccount(const std::string& email, const std::string& password, bool sendEmail,
                             OnSuccess<RegisterPlayerResponse> onSuccess, OnError onError) override;
  void GetAccountData(OnSuccess<GetAccountDetailsResponse> onSuccess, OnError onError) override;
  // The Answer forms can share a name with the callback forms because their parameters differ; C++
  // does not overload on the return type alone.
  Answer<GetAccountDetailsResponse> GetAccountData() override;
  void GetCharacterData(const std::string& instance, OnSuccess<GetCharacterDataResponse> onSuccess,
                        OnError onError) override;
  Answer<GetCharacterDataResponse> GetCharacterData(const std::string& instance) override;
  // The one request here with a success callback but no error callback.
  void SendPushRegistrationRequest(const std::string& deviceOs, const std::string& token,
                                   OnSuccess<GSResponse> onSuccess) override;
  Answer<tutorial::SelectTutorialPackageResponse> SelectTutorialPackage(int pack) override;
  Answer<SyncPlayerStateResponse> SyncPlayerState() override;
};

}  // namespace corvane::backend
