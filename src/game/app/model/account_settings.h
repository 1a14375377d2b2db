#pragma once

#include <string>

#include "core/json.h"
#include "core/ordered_map.h"

namespace corvane::app {

/// The account's settings as the backend and the cache keep them: loose values by key, unknown keys included. A value.
/// A missing setting reads as 0, false or empty; one that cannot be converted throws `JsonError`.
class AccountSettings : public OrderedMap<std::string, Json> {
 public:
  static AccountSettings Default(const std::string& deviceLanguage);

  std::string Language() const;
  /// In whole percent.
  int VolumeMusic() const;
  int VolumeSFX() const;
  bool NotificationPush() const;
  bool NotificationInGame() const;
  bool AutoCompleteWarning() const;
  /// Counts how often the settings were cached.
  int Version() const;

  void SetLanguage(const std::string& language);
  void SetVolumeMusic(int percent);
  void SetVolumeSFX(int percent);
  void SetNotificationPush(bool allowed);
  void SetNotificationInGame(bool allowed);
  void SetAutoCompleteWarning(bool warn);
  void SetVersion(int version);

  /// Whether anything but the version differs. Values are compared by their text.
  bool WasModified(const AccountSettings& reference) const;
  /// Becomes a copy of `other`, unless that is of an older version.
  void Update(const AccountSettings& other);
};

}  // namespace corvane::app
