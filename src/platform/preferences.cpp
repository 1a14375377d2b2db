#include "platform/preferences.h"

#include "core/json.h"
#include "core/log.h"
#include "platform/files.h"

namespace corvane::platform {

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
  const auto text = ReadFile(_file);
  if (!text) return;
  auto json = TryParseJson(*text);
  if (json && json->is_object()) {
    _values = std::move(json->get_object());
  } else {
    SetAsideDamagedFile(_file, json ? "not an object" : json.error().what());
  }
}

bool Preferences::HasKey(std::string_view key) const {
  return _values.contains(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const Json* value = _values.if_contains(key);
  return std::string(value != nullptr && value->is_string() ? std::string_view(value->get_string()) : fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const Json* value = _values.if_contains(key);
  return value != nullptr && value->is_int64() && std::in_range<int>(value->get_int64())
             ? static_cast<int>(value->get_int64())
             : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const Json* value = _values.if_contains(key);
  return value != nullptr && value->is_number() ? value->to_number<float>() : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, Json(value));
}

void Preferences::SetInt(std::string_view key, int value) {
  Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
  if (_values.erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
  _values.clear();
  Save();
}

void Preferences::Set(std::string_view key, Json value) {
  Json& stored = _values[key];
  if (stored == value) return;
  stored = std::move(value);
  Save();
}

void Preferences::Save() const {
  try {
    WriteFileAtomically(_file, WriteJson(_values, JsonStyle::Indented));
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace corvane::platform
