/*
 * Stores the settings as JSON values in an ordered map and puts typed getters and setters over a
 * fixed set of keys. The getters convert whatever is stored, so a bad value shows up when it is
 * read, not when it is loaded. `WasModified` tells a caller whether there is anything worth
 * storing, and `Update` uses the version to choose between two copies. Keys not listed here are
 * carried along and take part in the comparison.
 */
#include "game/app/model/account_settings.h"

#include <algorithm>

#include "core/fields.h"

namespace corvane::app {

namespace {

constexpr const char* LanguageKey = "language";
constexpr const char* MusicKey = "volumeMusic";
constexpr const char* EffectsKey = "volumeSFX";
constexpr const char* PushKey = "notificationPush";
constexpr const char* InGameKey = "notificationInGame";
constexpr const char* WarningKey = "autoCompleteWarning";
constexpr const char* VersionKey = "version";
constexpr int DefaultVolume = 50;

// A string gives its bare content and any other kind its JSON text, so the number 50 and the
// string "50" compare as equal.
std::string TextOf(const Json& value) {
  return value.is_string() ? FromJson<std::string>(value) : WriteJson(value);
}

}  // namespace

AccountSettings AccountSettings::Default(const std::string& deviceLanguage) {
  AccountSettings settings;
  settings.SetLanguage(deviceLanguage);
  settings.SetVolumeMusic(DefaultVolume);
  settings.SetVolumeSFX(DefaultVolume);
  settings.SetNotificationPush(false);
  settings.SetNotificationInGame(false);
  settings.SetAutoCompleteWarning(true);
  // The lowest version in use, so that `Update` lets a stored copy of version 0 or above replace
  // the defaults.
  settings.SetVersion(0);
  return settings;
}

std::string AccountSettings::Language() const {
  return FromJson<std::string>(ValueOr(LanguageKey, Json()));
}

int AccountSettings::VolumeMusic() const {
  return FromJson<int>(ValueOr(MusicKey, Json()));
}

int AccountSettings::VolumeSFX() const {
  return FromJson<int>(ValueOr(EffectsKey, Json()));
}

bool AccountSettings::NotificationPush() const {
  return FromJson<bool>(ValueOr(PushKey, Json()));
}

bool AccountSettings::NotificationInGame() const {
  return FromJson<bool>(ValueOr(InGameKey, Json()));
}

bool AccountSettings::AutoCompleteWarning() const {
  return FromJson<bool>(ValueOr(WarningKey, Json()));
}

int AccountSettings::Version() const {
  return FromJson<int>(ValueOr(VersionKey, Json()));
}

void AccountSettings::SetLanguage(const std::string& language) {
  insert_or_assign(LanguageKey, ToJson(language));
}

void AccountSettings::SetVolumeMusic(int percent) {
  insert_or_assign(MusicKey, percent);
}

void AccountSettings::SetVolumeSFX(int percent) {
  insert_or_assign(EffectsKey, percent);
}

void AccountSettings::SetNotificationPush(bool allowed) {
  insert_or_assign(PushKey, allowed);
}

void AccountSettings::SetNotificationInGame(bool allowed) {
  insert_or_assign(InGameKey, allowed);
}

void AccountSettings::SetAutoCompleteWarning(bool warn) {
  insert_or_assign(WarningKey, warn);
}

void AccountSettings::SetVersion(int version) {
  insert_or_assign(VersionKey, version);
}

bool AccountSettings::WasModified(const AccountSettings& reference) const {
  // With equal sizes, finding each key in the reference proves that both hold the same keys, so
  // one pass is enough. The version's value is ignored, but its entry still counts in the size.
  return size() != reference.size() || std::ranges::any_of(*this, [&](const auto& setting) {
           const Json* other = reference.Find(setting.first);
           return setting.first != VersionKey && (!other || TextOf(*other) != TextOf(setting.second));
         });
}

void AccountSettings::Update(const AccountSettings& other) {
  // On a tie the other copy wins: at version 3 a copy of version 3 is taken and one of version 2
  // is not.
  if (other.Version() >= Version()) *this = other;
}

}  // namespace corvane::app
