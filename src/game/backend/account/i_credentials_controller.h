#pragma once

#include <string>
#include <vector>

namespace corvane::backend {

class IAuthenticationController;

/// The logins that this device remembers.
class ICredentialsController {
 public:
  virtual ~ICredentialsController() = default;

  virtual bool HasSavedCredentials() const = 0;
  virtual std::vector<std::string> SavedCredentials() const = 0;

  /// The name to sign in with at start; empty without one. Reading settles on it, as `SetLastUsed` does.
  virtual std::string LastUsed() = 0;
  /// Ignored for a name that is not saved.
  virtual void SetLastUsed(const std::string& username) = 0;

  /// It becomes the last used one. Ignored when either text is blank.
  virtual void Add(const std::string& username, const std::string& password) = 0;
  virtual void Remove(const std::string& username) = 0;
  /// The password, or empty. Only the sign-in has any business with it.
  virtual std::string GetCredentials(const std::string& username, const IAuthenticationController& caller) const = 0;
  virtual void Clear() = 0;
};

}  // namespace corvane::backend
