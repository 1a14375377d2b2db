#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::data {

/// Text files in the data folder, by name: UTF-8 behind a byte-order mark. For caches, whose loss is no disaster.
class PersistentStorage {
 public:
  explicit PersistentStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

  std::filesystem::path PathOf(std::string_view name) const { return _folder / name; }
  bool Exists(std::string_view name) const;
  /// Nothing when there is no such file. Throws FileError when it cannot be read.
  std::optional<std::string> Read(std::string_view name) const;
  /// A failure is logged, and leaves the old file whole.
  void Write(std::string_view name, std::string_view text) const;
  /// A failure is ignored.
  void Delete(std::string_view name) const;

 private:
  std::filesystem::path _folder;
};

}  // namespace corvane::data
