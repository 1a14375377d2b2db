#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane::platform {

/// A file operation failed. The message names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view action, const std::filesystem::path& path, int systemError);
};

enum class FileAccess { Default, OwnerOnly };

/// The whole file, or nothing when it does not exist. Throws FileError when it exists and cannot be read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file, making its folder if need be. A write that is cut off leaves the old file whole.
/// Throws FileError.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::Default);

/// Renames an unreadable file to "<name>.damaged" and logs a warning with the reason, so that its user can start anew.
void SetAsideDamagedFile(const std::filesystem::path& path, std::string_view reason);

/// An exclusive claim on a file among processes. It ends with the object or the process, however that ends.
class FileLock {
 public:
  /// Nothing when another holds the lock. Throws FileError when the file cannot be made.
  [[nodiscard]] static std::optional<FileLock> TryAcquire(const std::filesystem::path& path);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int descriptor) : _descriptor(descriptor) {}

  int _descriptor;
};

}  // namespace corvane::platform
