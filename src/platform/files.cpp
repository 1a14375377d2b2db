#include "platform/files.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/log.h"

namespace corvane::platform {
namespace {

constexpr mode_t OwnerOnlyMode = 0600;
constexpr mode_t DefaultMode = 0644;

class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags, mode_t mode = 0)
      : _value(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) ::close(_value);
  }

  bool IsOpen() const { return _value >= 0; }
  int Get() const { return _value; }
  int Release() { return std::exchange(_value, -1); }

 private:
  int _value;
};

void MakeParentFolder(const std::filesystem::path& path) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) throw FileError("make the folder of", path, error.value());
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

FileError::FileError(std::string_view action, const std::filesystem::path& path, int systemError)
    : std::runtime_error(
          fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(systemError))) {}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw FileError("read", path, errno);
  }
  std::string bytes;
  // What is kept of a file should take no more room than the file: grown a piece at a time, the string could end up
  // with twice its length. A file whose size is not known beforehand still grows as it is read.
  struct stat status{};
  if (::fstat(file.Get(), &status) == 0 && S_ISREG(status.st_mode)) bytes.reserve(static_cast<size_t>(status.st_size));
  std::array<char, std::size_t{32} * 1024> buffer;
  while (const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) throw FileError("read", path, errno);
    if (count > 0) bytes.append(buffer.data(), static_cast<size_t>(count));
  }
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
  MakeParentFolder(path);
  const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), ::getpid());
  // A draft left by a crash would keep its old permissions.
  ::unlink(draft.c_str());

  const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL,
                        access == FileAccess::OwnerOnly ? OwnerOnlyMode : DefaultMode);
  // The bytes must reach the disk before the name does, or a power cut could leave the name on an empty file.
  if (!file.IsOpen() || !WriteAll(file.Get(), bytes) || ::fdatasync(file.Get()) != 0 ||
      ::rename(draft.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    ::unlink(draft.c_str());
    throw FileError("write", path, reason);
  }
}

void SetAsideDamagedFile(const std::filesystem::path& path, std::string_view reason) {
  const std::filesystem::path aside = path.string() + ".damaged";
  if (::rename(path.c_str(), aside.c_str()) != 0) throw FileError("set aside", path, errno);
  Log::Warning("{} is damaged ({}). It is kept as {} and started anew.", path.string(), reason,
               aside.filename().string());
}

std::optional<FileLock> FileLock::TryAcquire(const std::filesystem::path& path) {
  MakeParentFolder(path);
  Descriptor file(path, O_RDWR | O_CREAT, OwnerOnlyMode);
  if (!file.IsOpen()) throw FileError("open", path, errno);
  if (::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) return FileLock(file.Release());
  if (errno == EWOULDBLOCK) return std::nullopt;
  throw FileError("lock", path, errno);
}

FileLock::FileLock(FileLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FileLock::~FileLock() {
  if (_descriptor >= 0) ::close(_descriptor);
}

}  // namespace corvane::platform
