#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace corvane::platform {

/// Short secret texts by key, such as saved passwords. Owned by PlatformServices; main thread.
class ISecureStorage {
 public:
  virtual ~ISecureStorage() = default;

  /// A missing key reads as empty.
  [[nodiscard]] virtual std::string Read(std::string_view key) = 0;
  /// Throws when the value could not be stored.
  virtual void Write(std::string_view key, std::string_view value) = 0;
  virtual void Delete(std::string_view key) = 0;
};

/// An owner-only file in the folder, enciphered under a random key that is made once for the installation.
/// A damaged file is set aside and started anew.
[[nodiscard]] std::unique_ptr<ISecureStorage> OpenSecureFile(const std::filesystem::path& folder);

/// The desktop's keyring, or nothing when none answers. `installation` keeps the entries of data folders apart.
[[nodiscard]] std::unique_ptr<ISecureStorage> OpenKeyring(std::string installation);

/// The keyring where one answers, else the file. An installation that has begun with the file stays with it, so that
/// its saved logins do not vanish when a keyring turns up.
[[nodiscard]] std::unique_ptr<ISecureStorage> OpenDesktopSecureStorage(const std::filesystem::path& folder,
                                                                       std::string installation);

}  // namespace corvane::platform
