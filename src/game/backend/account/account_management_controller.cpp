/*
 * Keeps the account record, segment list and battle passes, and mirrors a few facts about the
 * account in preferences and secure storage, where they outlive a restart. A sign-in response
 * reaches OnAuthentication through the signal bus and settles those facts from the backend's
 * flags. The record is fetched either by the awaited InitializeAsync or by GetAccountDetails with
 * callbacks; both end in OnGetAccountData, which fires it for other services. _account is null
 * before the first fetch and after a logout, so late answers and signals check it before use.
 */
#include "game/backend/account/account_management_controller.h"

#include <algorithm>

#include "core/format.h"
#include "core/log.h"
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/waits.h"
#include "engine/text/localization.h"
#include "game/app/view_signals.h"
#include "game/backend/account/account_keys.h"
#include "game/backend/account/account_notices.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/account/i_credentials_controller.h"
#include "game/backend/modules/i_player_module.h"
#include "game/economy/model/balance_signals.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "platform/platform_services.h"

namespace corvane::backend {
namespace {

using ui::NoticePopupSignal;

constexpr const char* PushDeviceOs = "fcm";

}  // namespace

AccountManagementController::AccountManagementController(SignalBus& signalBus, IGS_PlayerModule& playerModule,
                                                         ICredentialsController& credentials,
                                                         IAuthenticationController& authentication,
                                                         Shared<platform::PlatformServices> platform)
    : _signalBus(signalBus),
      _playerModule(playerModule),
      _credentials(credentials),
      _authentication(authentication),
      _platform(std::move(platform)) {}

void AccountManagementController::Initialize() {
  _signalBus.Subscribe(this, &AccountManagementController::OnBalanceUpdated);
  _signalBus.Subscribe(this, &AccountManagementController::OnAuthentication);
  _signalBus.Subscribe<PlayerLoggedOutSignal>({this, &AccountManagementController::OnLogout});
  ScriptMessage_COMPENSATION_WARNING_MESSAGE::Listener() += {this, &AccountManagementController::OnCompensationWarning};
  ScriptMessage_playerRegistered::Listener() += {this, &AccountManagementController::OnRegisterMessageReceived};
}

// The pointer to member lets the three ban getters share the null checks. The response is read at
// each call, so a ban message that changed it meanwhile counts. A ban that is returned may still
// be inactive.
auto AccountManagementController::BanOf(Ban CustomAuthenticationResponse::* kind) const -> std::optional<Ban> {
  const auto response = _authentication.AuthenticationResponse();
  if (!response || !response->CustomAuthenticationResponse) return std::nullopt;
  return *response->CustomAuthenticationResponse.*kind;
}

bool AccountManagementController::IsRegistered() const {
  return _platform->Preferences.HasKey(PreferenceKeys::Registered);
}

// IsRegistered tests whether the key exists, not its value, so a stored 0 would still count as
// registered: false has to delete the key.
void AccountManagementController::SetRegistered(bool registered) {
  if (registered) {
    _platform->Preferences.SetInt(PreferenceKeys::Registered, 1);
  } else {
    _platform->Preferences.DeleteKey(PreferenceKeys::Registered);
  }
}

// The secure mark from OnRegistered stays when SetRegistered(false) or a logout follows, so this
// can be true while IsRegistered is false.
bool AccountManagementController::UserHasRegisteredAnAccount() const {
  return HasSecure(SecureKeys::UserHasRegisteredAnAccount) || IsRegistered();
}

bool AccountManagementController::HasSecure(std::string_view key) const {
  return !IsBlank(_platform->SecureStorage->Read(key));
}

void AccountManagementController::SetSecure(std::string_view key, bool present) {
  if (present) {
    // Any text that is not blank counts as present, so this "1" and the "create" and "True"
    // written elsewhere are equal to HasSecure.
    _platform->SecureStorage->Write(key, "1");
  } else if (HasSecure(key)) {
    _platform->SecureStorage->Delete(key);
  }
}

void AccountManagementController::OnAuthentication(const Shared<KelmarAuthenticationResponse>& response) {
  const bool hasDisplayName =
      response->AuthenticationResponse && !response->AuthenticationResponse->DisplayName.empty();
  // A first answer from what is at hand; it stands when the response has no custom part or no
  // MetaList.
  _usingDeviceAuth = hasDisplayName || HasSecure(SecureKeys::AccountWithoutName);

  const auto& custom = response->CustomAuthenticationResponse;
  if (!custom) return;
  const GsPlayerFlags flags = custom->PlayerFlags.value_or(GsPlayerFlags());
  const bool lacksName = flags.AccountCreated() && !flags.UserNameSet();
  if (custom->MetaList) {
    _battlePasses = custom->BattlePassDetails;
    SetRegistered(flags.IsRegistered());
    // Created without a name stores the mark; created with one, or neither created nor named,
    // deletes it. Named but not created leaves the mark as it was.
    if (flags.AccountCreated() || !flags.UserNameSet()) SetSecure(SecureKeys::AccountWithoutName, lacksName);
    _usingDeviceAuth = flags.AccountCreated() && !flags.IsRegistered();
  }
  // The backend made the account, but its answer never arrived.
  if (lacksName && HasSecure(SecureKeys::IsCreatingAccount)) OnAccountCreated(std::nullopt);
}

void AccountManagementController::OnLogout() {
  _usingDeviceAuth = false;
  SetSecure(SecureKeys::AccountWithoutName, false);
  ClearInstanceSegments();
  ClearAccountDetails();
}

void AccountManagementController::CreateAccount(Callback<void(GSError)> onError) {
  // A second call while one is running is dropped, and its onError is not called.
  if (std::exchange(_isCreatingAccount, true)) return;
  // Stored before the request goes out, so that a game closed in between still finds the mark at
  // its next sign-in.
  _platform->SecureStorage->Write(SecureKeys::IsCreatingAccount, "create");

  const auto onFailed = [this, onError](GSError error) {
    onError(error);
    // A time-out leaves open whether the account was made. The mark stays, and the device sign-in
    // brings back flags from which OnAuthentication can finish the creation. Any other error
    // settles the matter, so the mark goes.
    if (error.Code == GSError::Codes::Timeout) {
      _authentication.AuthenticateDevice();
    } else {
      SetSecure(SecureKeys::IsCreatingAccount, false);
    }
    _isCreatingAccount = false;
  };
  _playerModule.CreatePlayerAccount(
      {this, [this](Shared<CreateAccountResponse> response) { OnAccountCreated(response->FeatureSettings); }},
      {this, onFailed});
}

void AccountManagementController::OnAccountCreated(const std::optional<FeatureSettings>& features) {
  SetSecure(SecureKeys::AccountWithoutName, true);
  _signalBus.Fire(tutorial::TutorialAccountCreationStartTutorial{});
  SetRegistered(false);
  _signalBus.Fire(AccountCreatedSignal{});
  SetSecure(SecureKeys::IsCreatingAccount, false);
  if (features) _signalBus.Fire(*features);
  RunPauseAfterCreatingAccount().Forget();
}

// _isCreatingAccount stays set until a frame after the view change was asked for, so that a second
// press in between cannot send another request.
Async<> AccountManagementController::RunPauseAfterCreatingAccount() {
  co_await NextFrame(Segment::LateUpdate);
  _signalBus.Fire(app::ChangeViewSignal{app::States::AccountLoadData});
  co_await NextFrame(Segment::LateUpdate);
  _isCreatingAccount = false;
}

void AccountManagementController::RegisterPlayer(const std::string& email, const std::string& password) {
  // Should the answer be lost, the login is the only way back into the account. One that exists is not put at risk.
  const auto saved = _credentials.SavedCredentials();
  const bool isNewLogin = std::ranges::find(saved, email) == saved.end();
  const std::string formerLogin = _credentials.LastUsed();
  if (isNewLogin) _credentials.Add(email, password);

  std::optional<PlayerEmail> formerEmail;
  if (_account) {
    // The new address shows as pending before the backend answers; the former one, which may be
    // none, is kept for onFailed.
    formerEmail = std::exchange(_account->PlayerDocument.PlayerEmail, PlayerEmail{email, PlayerEmail::State::Pending});
  }

  const auto onRegistered = [this, email, password] {
    // For a login that existed this is where the password is first saved, since the Add above was
    // skipped; for a new one it repeats that Add.
    _credentials.Add(email, password);
    OnRegistered();
  };
  const auto onFailed = [this, email, isNewLogin, formerLogin, formerEmail](GSError error) {
    // After a time-out the registration may have gone through, so the saved login and the pending
    // address stay. A refusal undoes both, but removes the login only if this attempt added it.
    if (error.Code != GSError::Codes::Timeout) {
      if (isNewLogin) _credentials.Remove(email);
      _credentials.SetLastUsed(formerLogin);
      if (_account) _account->PlayerDocument.PlayerEmail = formerEmail;
    }
    _signalBus.Fire(NoticePopupSignal::FromError(error));
  };
  _playerModule.PlayerRegisterAccount(email, password, true, {this, onRegistered}, {this, onFailed});
}

// The address stays pending here; OnRegisterMessageReceived turns it to verified and ends
// _usingDeviceAuth.
void AccountManagementController::OnRegistered() {
  SetRegistered(true);
  _platform->SecureStorage->Write(SecureKeys::UserHasRegisteredAnAccount, "True");
  _signalBus.Fire(NoticePopupSignal::Info("Notices/registerAccountSuccess"));
  _signalBus.Fire(AccountRegisteredSignal{});
}

void AccountManagementController::OnRegisterMessageReceived() {
  SetRegistered(true);
  _usingDeviceAuth = false;
  if (_account && _account->PlayerDocument.PlayerEmail) {
    _account->PlayerDocument.PlayerEmail->Status = PlayerEmail::State::Verified;
  }
}

void AccountManagementController::ResetPassword(const std::string& email) {
  _playerModule.SendResetPassword(
      email, {this, [this] { _signalBus.Fire(NoticePopupSignal::Info("Notices/email-sent")); }}, nullptr);
}

Async<bool> AccountManagementController::InitializeAsync() {
  _isInitializing = true;
  const ScopeExit done([this] { _isInitializing = false; });
  const auto answer = co_await _playerModule.GetAccountData();
  if (answer.Error) {
    // The account's load tries again, and tells the player itself when it gives up.
    ForgetAccountOnError(*answer.Error);
    co_return false;
  }
  OnGetAccountData(answer.Data);
  // True says that the backend answered; whether an account came with it is for IsInitialized to
  // tell.
  co_return true;
}

void AccountManagementController::GetAccountDetails() {
  _playerModule.GetAccountData({this, &AccountManagementController::OnGetAccountData},
                               {this, &AccountManagementController::OnGetAccountDataError});
}

void AccountManagementController::OnGetAccountData(Shared<GetAccountDetailsResponse> response) {
  // Set before the signal, so that subscribers who ask Account() get the new record. An answer
  // without an account replaces the former one with null.
  _account = response->PlayerAccount;
  if (!_account) return;
  _signalBus.Fire(_account);
  RegisterPushToken();
}

// Needs a non-null _account, which OnGetAccountData has checked. SetCurrentToken sends nothing
// itself, so a new token goes out with the next account fetch.
void AccountManagementController::RegisterPushToken() {
  if (IsBlank(_currentToken) || IsBlank(_account->PlayerId)) return;
  const std::string key = std::string(PreferenceKeys::FCMToken) + _account->PlayerId;
  if (_platform->Preferences.GetString(key) == _currentToken) return;
  // The preference, such as fcmToken42 for the id 42, is written once the backend took the token,
  // so a failed send is repeated at the next fetch. The callback's copy is the token that was
  // sent, even if _currentToken has changed since.
  _playerModule.SendPushRegistrationRequest(
      PushDeviceOs, _currentToken,
      {this, [this, key, token = _currentToken] { _platform->Preferences.SetString(key, token); }});
}

void AccountManagementController::OnGetAccountDataError(GSError error) {
  ForgetAccountOnError(error);
  _signalBus.Fire(NoticePopupSignal::FromError(error));
}

void AccountManagementController::ForgetAccountOnError(const GSError& error) {
  if (error.Code == GSError::Codes::InvalidPlayerAccount) {
    // Logged before Logout, which leads to OnLogout clearing the mark and _usingDeviceAuth shown
    // here.
    Log::Error("{}", Format("{0}: {1}={2} - {3}={4} - {5}={6}  ", error.Code, SecureKeys::AccountWithoutName,
                            _platform->SecureStorage->Read(SecureKeys::AccountWithoutName), "IsRegistered",
                            IsRegistered(), "UsingDeviceAuth", _usingDeviceAuth));
    _authentication.Logout();
  }
}

void AccountManagementController::GetPlayersInstances() {
  const auto onAnswer = [this](Shared<GetPlayerInstancesResponse> response) {
    if (!_account) return;
    for (const CharacterOverview& overview : response->PlayerInstances) {
      // Known instances are replaced and new ones added; those that the answer lacks stay.
      if (!overview.Instance.empty()) _account->PlayerInstances.insert_or_assign(overview.Instance, overview);
    }
    OnCharactersUpdated(_account->PlayerInstances.Values());
  };
  _playerModule.GetPlayerInstances({this, onAnswer}, nullptr);
}

void AccountManagementController::GetInstanceSegments() {
  const auto onAnswer = [this](Shared<GetInstanceSegmentsResponse> response) {
    _segmentInformation = {response->Segments, response->MetaData};
    OnSegmentInfoLoaded(_segmentInformation);
  };
  _playerModule.GetInstances({this, onAnswer}, nullptr);
}

void AccountManagementController::OnBalanceUpdated(const economy::BalanceUpdatedSignal& signal) {
  if (!_account) return;
  if (CharacterOverview* current = _account->PlayerInstances.Find(_account->ActiveInstance)) {
    current->Balances = signal.Balance;
  }
}

void AccountManagementController::OnCompensationWarning(const ScriptMessage& message) {
  const auto translated = [](const std::string& term) { return engine::Localization::Get().Find(term).value_or(term); };
  // An empty subtitle adds neither bold tags nor a line break in front of the summary. A term
  // without a translation is shown as it is.
  const std::string subline = message.Subtitle.empty() ? "" : "<b>" + translated(message.Subtitle) + "</b>\n";
  const auto showNews = [this] { _signalBus.Fire(app::ChangeViewSignal{app::States::News}); };
  _signalBus.Fire(AccountNotices::LeadingTo(
      {.Message = subline + translated(message.Summary), .Headline = translated(message.Title)},
      ui::NoticeButtonData::PositiveWithTickSetup(ui::ButtonTextId::Ok, {this, showNews})));
}

}  // namespace corvane::backend
