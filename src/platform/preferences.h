#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

namespace corvane::platform {

/// Small, non-secret values that outlast the process, in one JSON file. Every change is written at once; a failed
/// write is logged and the value still holds for this run. A damaged file is set aside and started anew.
/// Owned by PlatformServices; main thread.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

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

 private:
  void Set(std::string_view key, boost::json::value value);
  void Save() const;

  std::filesystem::path _file;
  boost::json::object _values;
};

}  // namespace corvane::platform
