#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

namespace corvane::platform {

/// Small, non-secret values that outlast the process, in one JSON file. Every change is written at once, on a thread
/// of its own, so that a change never holds up a frame while the disk catches up; of several changes that wait their
/// turn, only the latest state is written. A failed write is logged and the value still holds for this run. A damaged
/// file is set aside and started anew. Owned by PlatformServices; main thread.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;
  /// Waits until the file holds the last change.
  ~Preferences();

  [[nodiscard]] bool HasKey(std::string_view key) const;

  // A missing key, or one that holds another kind of value, reads as the fallback.
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Waits until the file holds the last change, for a reader of the file itself.
  void Flush() const;

 private:
  class Writer;

  void Set(std::string_view key, boost::json::value value);
  void Save() const;

  std::filesystem::path _file;
  boost::json::object _values;
  std::unique_ptr<Writer> _writer;
};

}  // namespace corvane::platform
