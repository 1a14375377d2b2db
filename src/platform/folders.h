#pragma once

#include <filesystem>

namespace corvane::platform {

/// Makes and returns the folder of everything that the game keeps for its user: `requested` (the --data-dir option)
/// or, when that is empty, $XDG_DATA_HOME/corvane or ~/.local/share/corvane. Throws when it cannot be made.
[[nodiscard]] std::filesystem::path OpenDataFolder(const std::filesystem::path& requested = {});

/// The read-only data that ships with the programs: ../share/corvane from the running executable.
/// It holds assets/ and baked/.
[[nodiscard]] const std::filesystem::path& PackagedDataFolder();

/// A fresh, owner-only folder that is removed with all its contents when the object dies. For tests and journeys.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
  [[nodiscard]] std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace corvane::platform
