/*
 * Turns account, sign-in and character calls into named backend events and hands them to the
 * _backend controller. Callback methods move their callbacks into SendRequest, while Answer
 * methods name the response type for SendRequestAsync, which gets no callback to deduce it from.
 * The two sign-in calls go through SendSignIn instead and yield a BackendAnswer rather than a
 * typed response. The session belongs to the controller, and PlayerLogout resets it there.
 */
#include "game/backend/modules/player_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {
namespace {

using Request = platform::BackendRequest;

// The protocol knows "IOS" and, for every other platform, this one.
constexpr const char* DeviceOs = "ANDROID";

// Leaves sendRegEmail out when no mail is wanted, instead of sending "false". When present, its
// value is the text "true", not a JSON boolean. With sendEmail false the event holds just email
// and newPassword.
Request Registration(const std::string& email, const std::string& password, bool sendEmail) {
  JsonObject attributes;
  if (sendEmail) attributes["sendRegEmail"] = "true";
  attributes["email"] = email;
  attributes["newPassword"] = password;
  return Request::LogEvent("REGISTER_PLAYER", std::move(attributes));
}

}  // namespace

// Signs in without a name or password. Unlike PlayerLogin, it passes no deviceOS, just the client
// version.
void BackendController_Player::AuthenticateDevice(const std::string& clientVersion,
                                                  Callback<void(platform::BackendAnswer)> onSuccess, OnError onError) {
  _backend.SendSignIn(std::move(onSuccess), std::move(onError),
                      Request::DeviceSignIn({{"clientVersion", clientVersion}}));
}

// The deviceOS sent is the fixed DeviceOs constant, so it does not depend on the machine the game
// runs on.
void BackendController_Player::PlayerLogin(const std::string& userName, const std::string& password,
                                           const std::string& clientVersion,
                                           Callback<void(platform::BackendAnswer)> onSuccess, OnError onError) {
  _backend.SendSignIn(
      std::move(onSuccess), std::move(onError),
      Request::UserSignIn(userName, password, {{"clientVersion", clientVersion}, {"deviceOS", DeviceOs}}));
}

// Needs a callable onDone, which runs before this method returns.
void BackendController_Player::PlayerLogout(Callback<void()> onDone) {
  // The reset comes first, so a sign-in started from onDone is not wiped by it afterwards.
  _backend.ResetSession();
  onDone();
}

void BackendController_Player::GetAccountSettings(OnSuccess<GetSettingsResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_SETTINGS"));
}

// The settings travel as one nested object under the SETTINGS key, not as separate attributes of
// the event.
void BackendController_Player::SetAccountSettings(const JsonObject& settings, OnSuccess<SetSettingsResponse> onSuccess,
                                                  OnError onError) {
  // Nothing waits on a save of the settings, and the first one goes out just as the first screen shows: blocking the
  // screen for it would swallow the player's first taps.
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("SET_SETTINGS", {{"SETTINGS", settings}}), false);
}

void BackendController_Player::SendResetPassword(const std::string& email, OnSuccess<ResetPasswordResponse> onSuccess,
                                                 OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("RESET_PASSWORD", {{"email", email}}));
}

void BackendController_Player::CreatePlayerAccount(OnSuccess<CreateAccountResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("CREATE_ACCOUNT"));
}

// Asks in the same event, through setCurrentCharacterName, for the current character to take the
// name too. That flag is text, like the one in Registration.
void BackendController_Player::SetCharacterName(const std::string& name, OnSuccess<SetPlayerNameResponse> onSuccess,
                                                OnError onError) {
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("SET_PLAYERNAME", {{"newPlayerName", name}, {"setCurrentCharacterName", "true"}}));
}

// The instance goes out as instanceID here, whereas GetCharacterData sends its own as
// instanceName, so mind the key when copying one call from the other.
void BackendController_Player::CreateCharacter(const std::string& name, const std::string& instance,
                                               OnSuccess<CreateCharacterResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("CREATE_CHARACTER", {{"characterName", name}, {"instanceID", instance}}));
}

void BackendController_Player::GetPlayerInstances(OnSuccess<GetPlayerInstancesResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_PLAYER_INSTANCES"));
}

void BackendController_Player::GetInstances(OnSuccess<GetInstanceSegmentsResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_INSTANCE_SEGMENTS"));
}

// Goes through SendRequest, not SendSignIn, so success brings a RegisterPlayerResponse and this
// method starts no sign-in.
void BackendController_Player::PlayerRegisterAccount(const std::string& email, const std::string& password,
                                                     bool sendEmail, OnSuccess<RegisterPlayerResponse> onSuccess,
                                                     OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Registration(email, password, sendEmail));
}

void BackendController_Player::GetAccountData(OnSuccess<GetAccountDetailsResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_ACC_DATA"));
}

// Builds the same event as the callback form on its own, so a change to the event name has to be
// made in both.
Answer<GetAccountDetailsResponse> BackendController_Player::GetAccountData() {
  return _backend.SendRequestAsync<GetAccountDetailsResponse>(Request::LogEvent("GET_ACC_DATA"));
}

void BackendController_Player::GetCharacterData(const std::string& instance,
                                                OnSuccess<GetCharacterDataResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_CHARACTER_DATA", {{"instanceName", instance}}));
}

// Repeats the event and the instanceName key of the callback form; the two must stay in step.
Answer<GetCharacterDataResponse> BackendController_Player::GetCharacterData(const std::string& instance) {
  return _backend.SendRequestAsync<GetCharacterDataResponse>(
      Request::LogEvent("GET_CHARACTER_DATA", {{"instanceName", instance}}));
}

// Offers no error callback, so null takes its place and the caller is not told through this
// interface when the registration fails. The deviceOs sent is the caller's argument, not the
// DeviceOs constant above.
void BackendController_Player::SendPushRegistrationRequest(const std::string& deviceOs, const std::string& token,
                                                           OnSuccess<GSResponse> onSuccess) {
  _backend.SendRequest(std::move(onSuccess), nullptr, Request::PushRegistration(deviceOs, token));
}

// The package number is sent as text: pack 3 goes out as "3".
Answer<tutorial::SelectTutorialPackageResponse> BackendController_Player::SelectTutorialPackage(int pack) {
  return _backend.SendRequestAsync<tutorial::SelectTutorialPackageResponse>(
      Request::LogEvent("SELECT_TUTORIAL_PACKAGE", {{"tutorialPackageID", std::to_string(pack)}}));
}

// The event carries no attributes, and the outcome reaches the caller only through the returned
// Answer.
Answer<SyncPlayerStateResponse> BackendController_Player::SyncPlayerState() {
  return _backend.SendRequestAsync<SyncPlayerStateResponse>(Request::LogEvent("SYNC_PLAYER_STATE"));
}

}  // namespace corvane::backend
