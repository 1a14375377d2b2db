/*
 * Signs the player in, with a saved login or by device, and holds the backend's latest answer for
 * other services to read. Each answer passes through Accept, which turns away unusable or banned
 * ones; an accepted one is fired on the signal bus or, when a login changes the player after an
 * account was loaded, gives way to a restart. Failures offer another try or fall back from one
 * saved login to the next and at last to the device. A logout waits for the backend before the
 * logins are cleared and the game restarts.
 */
#include "game/backend/account/authentication_controller.h"

#include "core/date_format.h"
#include "core/fields.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/time.h"
#include "engine/text/localization.h"
#include "game/app/control.h"
#include "game/app/model/date_time_helper.h"
#include "game/app/version_information.h"
#include "game/app/view_signals.h"
#include "game/backend/account/account_notices.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/account/i_credentials_controller.h"
#include "game/backend/model/authentication_response.h"
#include "game/backend/model/player_account.h"
#include "game/backend/modules/i_player_module.h"
#include "game/ui/loading_panel_signal.h"

namespace corvane::backend {
namespace {

using AccountNotices::LeadingTo;
using ui::ButtonTextId;
using ui::NoticeButtonData;
using ui::NoticePopupSignal;
using Codes = GSError::Codes;

/// The form of RFC 1123 without its "GMT", since the time shown is local.
constexpr std::string_view BanEndPattern = "ddd, dd MMM yyyy HH:mm:ss";

NoticePopupSignal FatalNotice(std::string message) {
  return LeadingTo({.Message = std::move(message)},
                   NoticeButtonData::WithoutIconBlueSetup(ButtonTextId::Ok, &app::Control::Quit));
}

NoticePopupSignal RetryNotice(const GSError& error, Callback<void()> retry) {
  return LeadingTo(NoticePopupSignal::FromError(error),
                   NoticeButtonData::WithoutIconBlueSetup(ButtonTextId::TryAgain, std::move(retry)));
}

}  // namespace

AuthenticationController::AuthenticationController(SignalBus& signalBus, IGS_PlayerModule& playerModule,
                                                   ICredentialsController& credentials,
                                                   Shared<app::VersionInformation> version)
    : _signalBus(signalBus), _playerModule(playerModule), _credentials(credentials), _version(std::move(version)) {}

void AuthenticationController::Initialize() {
  SessionTerminatedMessage::Listener() += {this, &AuthenticationController::OnSessionTerminatedMessageReceived};
  ScriptMessage_BanMessage::Listener() += {this, &AuthenticationController::OnBanMessage};
  // Stays set until the game restarts; EnterAccount uses it to tell a first login from a change of
  // player.
  _signalBus.Subscribe<Shared<PlayerAccount>>({this, [this] { _accountWasLoaded = true; }});
}

void AuthenticationController::AuthenticateDevice() {
  _playerModule.AuthenticateDevice(_version->ToStringLong(), {this, &AuthenticationController::OnSignedIn},
                                   {this, &AuthenticationController::OnDeviceFailed});
}

void AuthenticationController::OnDeviceFailed(GSError error) {
  if (ReportOutdated(error)) return;
  _signalBus.Fire(RetryNotice(error, {this, &AuthenticationController::AuthenticateDevice}));
}

void AuthenticationController::AuthenticateUsingCredentials() {
  SignInAtStart(false);
}

// A blank password leads to the device sign-in. Together with OnStartFailed this forms a chain:
// each refusal removes a login before the next try, so it ends once the saved ones run out.
void AuthenticationController::SignInAtStart(bool isFallback) {
  const std::string username = _credentials.HasSavedCredentials() ? _credentials.LastUsed() : "";
  const std::string password = _credentials.GetCredentials(username, *this);
  if (IsBlank(password)) return AuthenticateDevice();
  _playerModule.PlayerLogin(
      username, password, _version->ToStringLong(), {this, &AuthenticationController::OnSignedIn},
      {this, [this, username, isFallback](GSError error) { OnStartFailed(error, username, isFallback); }});
}

void AuthenticationController::OnStartFailed(const GSError& error, const std::string& username, bool isFallback) {
  if (ReportOutdated(error)) return;
  if (error.Code == Codes::Unrecogized) {
    // With A refused and then B, A goes without a word and B's refusal shows a notice, since
    // isFallback is true by then. The next sign-in is already under way when the notice comes.
    _credentials.Remove(username);
    SignInAtStart(true);
    if (isFallback) _signalBus.Fire(NoticePopupSignal::FromError(error));
    return;
  }

  const Callback<void()> retry{this, &AuthenticationController::AuthenticateUsingCredentials};
  // A time-out is no verdict on the login, so it stays and just a retry is offered; the errors
  // that remain also offer the device.
  if (error.Code == Codes::Timeout) return _signalBus.Fire(RetryNotice(error, retry));

  const Callback<void()> useDevice{this, &AuthenticationController::AuthenticateDevice};
  auto notice =
      NoticePopupSignal::FromError(error, NoticeButtonData::WithoutIconBlueSetup(ButtonTextId::UseDevice, useDevice),
                                   NoticeButtonData::WithoutIconGreenSetup(ButtonTextId::TryAgain, retry), retry);
  notice.NoDisposeButtonLeft = notice.NoDisposeButtonRight = true;
  _signalBus.Fire(notice);
}

void AuthenticationController::Login(const std::string& username, bool changeState) {
  const std::string password = _credentials.GetCredentials(username, *this);
  if (!IsBlank(password)) Login(username, password, changeState);
}

void AuthenticationController::Login(const std::string& username, const std::string& password, bool changeState) {
  const auto onAnswer = [this, username, password, changeState](platform::BackendAnswer answer) {
    // Saved before the answer is judged, because the backend has confirmed the password even if
    // Accept then turns the player away.
    _credentials.Add(username, password);
    if (!changeState) return OnSignedIn(std::move(answer));
    if (Accept(answer)) EnterAccount();
  };
  _playerModule.PlayerLogin(
      username, password, _version->ToStringLong(), {this, onAnswer},
      {this, [this, username, password](GSError error) { OnLoginFailed(error, username, password); }});
}

void AuthenticationController::OnLoginFailed(const GSError& error, const std::string& username,
                                             const std::string& password) {
  if (ReportOutdated(error)) return;
  // A mistyped password says nothing about the saved one.
  if (error.Code == Codes::Unrecogized && _credentials.GetCredentials(username, *this) == password) {
    _credentials.Remove(username);
  }
  // A refusal leaves the session as it was, so only a player without one needs another way in.
  if (!_loggedIn) SignInAtStart(true);
  _signalBus.Fire(NoticePopupSignal::FromError(error));
}

bool AuthenticationController::ReportOutdated(const GSError& error) {
  if (error.Code != Codes::InvalidClientVersion) return false;
  _signalBus.Fire(AccountNotices::ClientOutOfDate());
  return true;
}

bool AuthenticationController::Accept(const platform::BackendAnswer& answer) {
  // Stored before the checks: IsPlayerBanned reads it, and it stays the current answer even when
  // Accept returns false. _loggedIn keeps its former value in that case.
  _response = MakeShared<KelmarAuthenticationResponse>(backend::AuthenticationResponse{
      answer.UserId, answer.DisplayName, answer.ScriptData ? Json(*answer.ScriptData) : Json()});
  if (_response->HadFatalException) {
    _signalBus.Fire(FatalNotice(engine::Localize("Errors/no-script-data") + " auth"));
    return false;
  }
  if (IsPlayerBanned()) return false;
  _loggedIn = true;
  return true;
}

void AuthenticationController::OnSignedIn(platform::BackendAnswer answer) {
  if (Accept(answer)) _signalBus.Fire(_response);
}

void AuthenticationController::EnterAccount() {
  _signalBus.Fire(ui::LoadingPanelSignal{true});
  // The services hold the former player's data, and only a restart is sure to drop all of it.
  if (_accountWasLoaded) return app::Control::Restart();
  // Reached in a run that has loaded no account yet. Subscribers hear of the sign-in before the
  // view that loads the account is asked for.
  _signalBus.Fire(_response);
  _signalBus.Fire(app::ChangeViewSignal{app::States::AccountLoadData});
}

// Also shows the notice when the ban is active, so call it once for an answer.
bool AuthenticationController::IsPlayerBanned() {
  const auto& custom = _response->CustomAuthenticationResponse;
  if (!custom || !custom->IsLoginBanned.IsActive) return false;

  const Instant end = app::DateTimeHelper::ToDateTime(custom->IsLoginBanned.ExpDate, false);
  // The offset is the one in force at the ban's end, not now, so a change of daylight saving in
  // between is allowed for: an end at 12:00 UTC with an offset of two hours shows 14:00.
  const std::string date = FormatDate(end + Time::GetClock().UtcOffset(end), BanEndPattern);
  const bool registered = custom->PlayerFlags && custom->PlayerFlags->IsRegistered();
  const auto leave = [this, registered] {
    // Without this the restart would try the banned login again. An unregistered player gets the
    // Reset button instead, and the saved logins stay.
    if (registered) _credentials.Clear();
    app::Control::Restart();
  };
  _signalBus.Fire(LeadingTo(
      {.Message = engine::Localize("Notices/playerBannedLogin", {{"DATE", date}}), .NoDisposeClose = true},
      NoticeButtonData::NegativeWithCrossSetup(registered ? ButtonTextId::Ok : ButtonTextId::Reset, {this, leave})));
  return true;
}

void AuthenticationController::OnBanMessage(const ScriptMessage& message) {
  const auto data = TryFromJson<BanMessageData>(message.Data);
  if (!data || !_response || !_response->CustomAuthenticationResponse) return;
  // Changes the stored response in place, so the ban getters of AccountManagementController see it
  // without a new sign-in. A type other than these three changes nothing.
  CustomAuthenticationResponse& custom = *_response->CustomAuthenticationResponse;
  const CustomAuthenticationResponse::Banned ban{data->IsActive, data->ExpDate};
  if (data->Type == BanMessageData::Chat) custom.IsChatBanned = ban;
  if (data->Type == BanMessageData::ChatShadowBan) custom.IsChatShadowBanned = ban;
  if (data->Type == BanMessageData::Login) custom.IsLoginBanned = ban;
}

void AuthenticationController::OnSessionTerminatedMessageReceived() {
  // Before the first answer there is no session that could end, so the message is ignored.
  if (_response) _signalBus.Fire(FatalNotice(engine::Localize("Errors/session-terminated")));
}

void AuthenticationController::Logout() {
  // Cleared at once, while the saved logins last until OnLoggedOut.
  _loggedIn = false;
  _playerModule.PlayerLogout({this, &AuthenticationController::OnLoggedOut});
}

void AuthenticationController::OnLoggedOut() {
  _credentials.Clear();
  // Subscribers drop what they keep, part of it in lasting storage, so the signal must come before
  // the restart.
  _signalBus.Fire(PlayerLoggedOutSignal{});
  app::Control::Restart();
}

}  // namespace corvane::backend
