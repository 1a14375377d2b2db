#pragma once

#include <string>

#include "core/callback.h"
#include "game/app/i_gs_initialize.h"
#include "game/app/model/account_settings.h"

namespace corvane::app {

/// The player's settings. A change is cached on the device at once, and reaches the account with `SaveSettings`.
/// The audio part is fired as `VolumeSettings`.
class ISettingsController : public IGSInitialize {
 public:
  /// The mute switches last until the game ends.
  virtual bool IsMuted() const = 0;
  virtual bool IsMusicMuted() const = 0;
  virtual bool IsEffectMuted() const = 0;
  virtual bool AllowPushNotifications() const = 0;
  /// Whether auto-completing a daily task asks first.
  virtual bool AllowWarnings() const = 0;
  /// From 0 to 1.
  virtual float MusicVolume() const = 0;
  virtual float EffectVolume() const = 0;
  virtual std::string Language() const = 0;
  virtual AccountSettings GetSettingsCopy() const = 0;

  /// Does nothing when the account has these settings already. Otherwise `onSave` is called, even after a failure.
  virtual void SaveSettings(Callback<void()> onSave = {}) = 0;
  virtual void LoadSettings(Callback<void(bool)> onLoaded = {}) = 0;

  /// Records the language that is current.
  virtual void ChangeLanguage() = 0;
  virtual void ChangeMusicVolume(float volume) = 0;
  virtual void ChangeEffectVolume(float volume) = 0;
  virtual void PushNotifications(bool allow) = 0;
  virtual void GameWarnings(bool allow) = 0;
  virtual void MuteSound(bool mute) = 0;
  virtual void MuteEffects(bool mute) = 0;
  virtual void MuteMusic(bool mute) = 0;

  virtual void Logout() = 0;
  /// Signs in with another saved login.
  virtual void ChangeAccount(const std::string& accountName) = 0;
  virtual void AddAccount(const std::string& name, const std::string& password) = 0;
  /// Empties the data caches and quits.
  virtual void ResetGameData() = 0;
};

}  // namespace corvane::app
