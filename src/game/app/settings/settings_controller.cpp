/*
 * Holds the current settings and keeps them in step with two other copies: the cache in the
 * device's preferences and the one in the account's player document. A change goes into
 * `_settings`, then to the cache, and reaches the backend when `SaveSettings` finds a difference.
 * Versions decide which copy wins when one is read back. Audio changes are announced on the signal
 * bus, where the mute switches travel along with the volumes.
 */
#include "game/app/settings/settings_controller.h"

#include <algorithm>

#include "core/fields.h"
#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/text/localization.h"
#include "game/app/audio/volume_settings.h"
#include "game/app/control.h"
#include "game/app/host.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/input_checks.h"
#include "game/backend/modules/i_player_module.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::app {
namespace {

constexpr std::string_view CacheKey = "cachedSettings";
constexpr float FullVolume = 100;

int ToPercent(float volume) {
  // Clamps first, then cuts off the fraction: 0.509 becomes 50 and 1.7 becomes 100.
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * FullVolume);
}

const std::string& CurrentLanguage() {
  return engine::Localization::Get().Language();
}

/// A saved language is shown unless the program was started with one.
void ShowSavedLanguage(const std::string& language) {
  if (IsBlank(language) || Host::LanguageChosenAtLaunch()) return;
  engine::Localization::Get().SetLanguage(language);
}

/// Nothing for a text that is not a record of settings.
std::optional<AccountSettings> ParseSettings(std::string_view text) {
  // Text that does not parse, is not an object or does not convert gives nothing instead of
  // throwing, so damaged cache content cannot stop the start.
  const auto json = TryParseJson(text);
  if (!json || !json->is_object()) return std::nullopt;
  const auto settings = TryFromJson<AccountSettings>(*json);
  return settings ? std::optional(*settings) : std::nullopt;
}

}  // namespace

// `LoadCachedSettings` runs in the initializer list and reads `_account` and `_platform`, so the
// class must declare both before `_settings`.
SettingsController::SettingsController(SignalBus& signalBus, backend::IGS_PlayerModule& playerModule,
                                       backend::ICharacterController& character,
                                       backend::IAuthenticationController& authentication,
                                       backend::IAccountManagementController& account,
                                       data::ISyncedCollectionService& collections,
                                       Shared<platform::PlatformServices> platform)
    : _signalBus(signalBus),
      _playerModule(playerModule),
      _character(character),
      _authentication(authentication),
      _account(account),
      _collections(collections),
      _platform(std::move(platform)),
      _settings(LoadCachedSettings()) {
  _character.OnCharacterChanged += {this, &SettingsController::ReloadSettings};
  ShowSavedLanguage(Language());
  AudioSettingsChanged();
}

Async<bool> SettingsController::InitializeAsync() {
  // The language on screen overrides the cached one here, and `SaveSettings` then sends the result
  // if the account has something else.
  _settings.Update(LoadCachedSettings());
  if (!EqualsIgnoreCase(Language(), CurrentLanguage())) _settings.SetLanguage(CurrentLanguage());
  SaveSettings();
  _isInitialized = true;
  co_return true;
}

float SettingsController::MusicVolume() const {
  return static_cast<float>(_settings.VolumeMusic()) / FullVolume;
}

float SettingsController::EffectVolume() const {
  return static_cast<float>(_settings.VolumeSFX()) / FullVolume;
}

AccountSettings SettingsController::GetSettingsCopy() const {
  AccountSettings copy = _settings;
  // Without the entry the copy reads as version 0. Compare it only with another such copy, because
  // `WasModified` also compares the sizes.
  copy.erase("version");
  return copy;
}

std::optional<AccountSettings> SettingsController::AccountCopy() const {
  const auto account = _account.Account();
  // Empty when there is no account, and also when its document holds no settings.
  return account ? account->PlayerDocument.AccountSettings : std::nullopt;
}

void SettingsController::SetAccountCopy(const AccountSettings& settings) {
  if (const auto account = _account.Account()) account->PlayerDocument.AccountSettings = settings;
}

AccountSettings SettingsController::LoadCachedSettings() const {
  const auto& preferences = _platform->Preferences;
  // The account's copy is consulted only when nothing is cached. A cached text that cannot be read
  // leads to the defaults.
  const auto stored = preferences.HasKey(CacheKey) ? ParseSettings(preferences.GetString(CacheKey)) : AccountCopy();
  return stored.value_or(AccountSettings::Default(CurrentLanguage()));
}

void SettingsController::CacheSettings() {
  const auto cached = ParseSettings(_platform->Preferences.GetString(CacheKey));
  // The version rises only for a real change: version 4 is cached as 5 after a new volume, and
  // stays 4 if the same volume is set again.
  if (cached && !_settings.WasModified(*cached)) return;
  _settings.SetVersion(_settings.Version() + 1);
  _platform->Preferences.SetString(CacheKey, WriteJson(ToJson(_settings)));
}

void SettingsController::ReloadSettings() {
  _settings.Update(LoadCachedSettings());
  AudioSettingsChanged();
}

void SettingsController::SaveSettings(Callback<void()> onSave) {
  // A screen that closes during the sign-out has no account to save to.
  if (!_account.Account()) return;
  // The settings last sent stand in for the account's copy, which is updated only on success.
  // Calling this again while a request is under way therefore sends nothing, unless something has
  // changed since.
  const auto saved = _sent ? _sent : AccountCopy();
  if (saved && !_settings.WasModified(*saved)) return;
  AudioSettingsChanged();
  // Must come before the copies below, since it may raise the version that is sent and remembered.
  CacheSettings();

  _sent = _settings;
  // Captures what was sent, because `_settings` may change before the answer arrives and the
  // account's copy must match what the backend accepted.
  const auto onSaved = [this, onSave, sent = _settings] {
    SetAccountCopy(sent);
    onSave();
  };
  const auto onFailed = [this, onSave] {
    // Forgotten so that the same settings can be sent again; otherwise the next save would find no
    // difference.
    _sent.reset();
    onSave();
  };
  _playerModule.SetAccountSettings(ToJson(_settings).as_object(), {this, onSaved}, {this, onFailed});
}

void SettingsController::LoadSettings(Callback<void(bool)> onLoaded) {
  const auto onAnswer = [this, onLoaded](Shared<backend::GetSettingsResponse> response) {
    // An answer without settings still counts as loaded and leaves everything as it is.
    if (response->AccountSettings) OnSettingsReceived(*response->AccountSettings);
    onLoaded(true);
  };
  const auto onFailed = [this, onLoaded](backend::GSError error) {
    _signalBus.Fire(ui::NoticePopupSignal::FromError(error));
    onLoaded(false);
  };
  _playerModule.GetAccountSettings({this, onAnswer}, {this, onFailed});
}

void SettingsController::OnSettingsReceived(const AccountSettings& received) {
  // The account's copy takes the received settings whatever their version, while `_settings` takes
  // them only if they are not older. With version 7 here and 5 received, the local ones stay, and
  // the next save compares them with the received ones.
  SetAccountCopy(received);
  _sent.reset();
  _settings.Update(received);
  // Until the character has a name, the language on screen is left alone.
  if (!IsBlank(_character.Name())) ShowSavedLanguage(received.Language());
  CacheSettings();
  AudioSettingsChanged();
}

void SettingsController::AudioSettingsChanged() {
  _signalBus.Fire(VolumeSettings{EffectVolume(), MusicVolume(), _muted, _effectsMuted, _musicMuted});
}

void SettingsController::ChangeLanguage() {
  // Case is ignored, so "EN" and "en" count as the same language and cause no new version.
  if (EqualsIgnoreCase(Language(), CurrentLanguage())) return;
  _settings.SetLanguage(ToLower(CurrentLanguage()));
  CacheSettings();
}

void SettingsController::ChangeMusicVolume(float volume) {
  // Compared in whole percent, so dragging a slider from 0.501 to 0.509 neither fires a signal nor
  // writes the cache.
  if (ToPercent(volume) == _settings.VolumeMusic()) return;
  _settings.SetVolumeMusic(ToPercent(volume));
  AudioSettingsChanged();
  CacheSettings();
}

void SettingsController::ChangeEffectVolume(float volume) {
  if (ToPercent(volume) == _settings.VolumeSFX()) return;
  _settings.SetVolumeSFX(ToPercent(volume));
  AudioSettingsChanged();
  CacheSettings();
}

void SettingsController::PushNotifications(bool allow) {
  // Needs no check for an unchanged value, since `CacheSettings` makes one.
  _settings.SetNotificationPush(allow);
  CacheSettings();
}

void SettingsController::GameWarnings(bool allow) {
  _settings.SetAutoCompleteWarning(allow);
  CacheSettings();
}

void SettingsController::MuteSound(bool mute) {
  // The mute switches live outside `_settings`, so they are neither cached nor sent to the
  // account.
  _muted = mute;
  AudioSettingsChanged();
}

void SettingsController::MuteEffects(bool mute) {
  _effectsMuted = mute;
  AudioSettingsChanged();
}

void SettingsController::MuteMusic(bool mute) {
  _musicMuted = mute;
  AudioSettingsChanged();
}

void SettingsController::Logout() {
  _authentication.Logout();
}

void SettingsController::ChangeAccount(const std::string& accountName) {
  // A blank name or that of the current character is ignored, which avoids signing in again for
  // nothing.
  if (!IsBlank(accountName) && accountName != _character.Name()) _authentication.Login(accountName, true);
}

void SettingsController::AddAccount(const std::string& name, const std::string& password) {
  if (backend::InputChecks::CheckLogin(_signalBus, name, password)) _authentication.Login(name, password, true);
}

void SettingsController::ResetGameData() {
  Log::Info("Resetting cache");
  _collections.ResetCache();
  Control::Quit();
}

}  // namespace corvane::app
