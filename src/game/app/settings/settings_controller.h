/*
 * Declares the service that answers for sound, language, notification and warning settings and
 * takes the changes to them. The getters defined here read members held in memory: the preferences
 * come from `_settings`, the three mute answers from flags of their own. Loading and saving take
 * optional callbacks, so a caller may start either without following its result. The private part
 * moves whole `AccountSettings` values between the working copy, the device's cache and the
 * account's copy.
 */
#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "core/object.h"
#include "core/shared.h"
#include "game/app/settings/i_settings_controller.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::app {

/// A service. The device's cache holds over the account's copy, which serves a device that has none.
class SettingsController final : public Object, public ISettingsController {
 public:
  SettingsController(SignalBus& signalBus, backend::IGS_PlayerModule& playerModule,
                     backend::ICharacterController& character, backend::IAuthenticationController& authentication,
                     backend::IAccountManagementController& account, data::ISyncedCollectionService& collections,
                     Shared<platform::PlatformServices> platform);

  int Priority() const override { return 2; }
  bool IsInitialized() const override { return _isInitialized; }
  // Answers false even while `InitializeAsync` runs, so of these three flags only `IsInitialized`
  // depends on state.
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override;

  // The mute flags are fields of the controller and not part of `_settings`, so assigning a new
  // `_settings` leaves them as they were.
  bool IsMuted() const override { return _muted; }
  bool IsMusicMuted() const override { return _musicMuted; }
  bool IsEffectMuted() const override { return _effectsMuted; }
  bool AllowPushNotifications() const override { return _settings.NotificationPush(); }
  bool AllowWarnings() const override { return _settings.AutoCompleteWarning(); }
  float MusicVolume() const override;
  float EffectVolume() const override;
  std::string Language() const override { return _settings.Language(); }
  AccountSettings GetSettingsCopy() const override;

  void SaveSettings(Callback<void()> onSave = {}) override;
  void LoadSettings(Callback<void(bool)> onLoaded = {}) override;
  void ChangeLanguage() override;
  void ChangeMusicVolume(float volume) override;
  void ChangeEffectVolume(float volume) override;
  void PushNotifications(bool allow) override;
  void GameWarnings(bool allow) override;
  void MuteSound(bool mute) override;
  void MuteEffects(bool mute) override;
  void MuteMusic(bool mute) override;

  void Logout() override;
  void ChangeAccount(const std::string& accountName) override;
  void AddAccount(const std::string& name, const std::string& password) override;
  void ResetGameData() override;

 private:
  // Empty when there is no copy to give. The result is a value of its own, so editing it changes
  // nothing until it goes through `SetAccountCopy`.
  std::optional<AccountSettings> AccountCopy() const;
  void SetAccountCopy(const AccountSettings& settings);
  AccountSettings LoadCachedSettings() const;
  void CacheSettings();
  void ReloadSettings();
  void OnSettingsReceived(const AccountSettings& received);
  void AudioSettingsChanged();

  // The references are held, not owned: what they refer to must outlive this controller.
  SignalBus& _signalBus;
  backend::IGS_PlayerModule& _playerModule;
  backend::ICharacterController& _character;
  backend::IAuthenticationController& _authentication;
  backend::IAccountManagementController& _account;
  data::ISyncedCollectionService& _collections;
  Shared<platform::PlatformServices> _platform;

  // Starts default-constructed, so the getters have an answer before any load has finished.
  AccountSettings _settings;
  /// What the last save sent, unless it failed: the account's copy follows only with the answer.
  std::optional<AccountSettings> _sent;
  bool _muted = false;
  bool _musicMuted = false;
  bool _effectsMuted = false;
  bool _isInitialized = false;
};

}  // namespace corvane::app
