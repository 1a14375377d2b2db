/*
 * Finds or makes the folders the game works in: the user's data, the packaged data beside the
 * executable, and temporary ones tied to an object's life.
 */
#include "platform/folders.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/files.h"

namespace corvane::platform {
namespace {

namespace fs = std::filesystem;

/// The XDG rules treat a relative path like an unset variable.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  // An empty value is not absolute either, so it too counts as unset.
  if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

fs::path DefaultDataFolder() {
  if (const auto dataHome = FolderFromEnvironment("XDG_DATA_HOME")) return *dataHome / "corvane";
  if (const auto home = FolderFromEnvironment("HOME")) return *home / ".local/share/corvane";
  throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set. Name a data folder with --data-dir.");
}

}  // namespace

fs::path OpenDataFolder(const fs::path& requested) {
  const fs::path folder = requested.empty() ? DefaultDataFolder() : fs::absolute(requested);
  std::error_code error;
  // create_directories returns true just when it made the folder, so an existing one keeps its
  // permissions. A failure of either call ends up in the same error code.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) throw FileError("make the data folder", folder, error.value());
  return folder;
}

const fs::path& PackagedDataFolder() {
  // /opt/game/bin/corvane leads to /opt/game/share/corvane, whatever the working directory is.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/corvane";
  return folder;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "corvane-XXXXXX";
  // mkdtemp writes the chosen name over the X's, so the pattern must be a writable string.
  if (::mkdtemp(pattern.data()) == nullptr) throw FileError("make", pattern, errno);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal passes silently.
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

}  // namespace corvane::platform
