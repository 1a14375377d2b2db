/*
 * Declares the login store, in which the list of names in memory decides what counts as saved,
 * while passwords are read from the secure storage when needed and not kept in a member.
 */
#pragma once

#include "core/object.h"
#include "core/shared.h"
#include "game/backend/account/i_credentials_controller.h"
#include "platform/platform_fwd.h"

namespace corvane::backend {

/// Keeps names and passwords in the secure storage, and the last used name in the preferences. A service.
class CredentialController final : public Object, public ICredentialsController {
 public:
  explicit CredentialController(Shared<platform::PlatformServices> platform);

  bool HasSavedCredentials() const override { return !_names.empty(); }
  // Returns a copy, so a caller can walk it while calling Remove().
  std::vector<std::string> SavedCredentials() const override { return _names; }
  // Not a plain getter: it can also record the name it returns as the last used one.
  std::string LastUsed() override;
  void SetLastUsed(const std::string& username) override;
  void Add(const std::string& username, const std::string& password) override;
  void Remove(const std::string& username) override;
  std::string GetCredentials(const std::string& username, const IAuthenticationController& caller) const override;
  void Clear() override;

 private:
  bool IsSaved(const std::string& username) const;
  bool HasPassword(const std::string& username) const;
  std::string LastWithPassword() const;
  void SaveNames();

  // Must stay declared before _namesKey, which the constructor builds from this member's settings.
  Shared<platform::PlatformServices> _platform;
  std::string _namesKey;
  std::vector<std::string> _names;
};

}  // namespace corvane::backend
