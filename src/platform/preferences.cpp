/*
 * Keeps the preferences as a JSON object in memory, where the getters read them, and passes the
 * whole object as text to a writer thread after each change. The writer has room for one waiting
 * text, which a newer one replaces. Both threads meet only in that slot and the writing flag,
 * under one mutex, and one condition signals new work as well as finished work.
 */
#include "platform/preferences.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "core/json.h"
#include "core/log.h"
#include "platform/files.h"

namespace corvane::platform {

/// Writes the file on a thread of its own, the latest text first.
class Preferences::Writer {
 public:
  explicit Writer(std::filesystem::path file)
      : _file(std::move(file)), _thread([this](std::stop_token stop) { Serve(std::move(stop)); }) {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // Once Flush returns, no text is left waiting. The stop request then ends the loop, and the
  // jthread's destructor joins the thread.
  ~Writer() {
    Flush();
    _thread.request_stop();
    _changed.notify_all();
  }

  void Write(std::string text) {
    {
      const std::scoped_lock lock(_mutex);
      _waiting = std::move(text);
    }
    _changed.notify_all();
  }

  void Flush() {
    std::unique_lock lock(_mutex);
    // Both checks are needed, because the slot is emptied before the file is written. A failed
    // write also ends the wait.
    _changed.wait(lock, [this] { return !_waiting && !_writing; });
  }

 private:
  void Serve(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    // The wait gives false only when a stop is requested and nothing waits, so a text already
    // handed over is still written.
    while (_changed.wait(lock, stop, [this] { return _waiting.has_value(); })) {
      const std::string text = *std::exchange(_waiting, std::nullopt);
      _writing = true;
      // The disk work runs unlocked, so that Write can leave a newer text meanwhile without being
      // held up.
      lock.unlock();
      try {
        WriteFileAtomically(_file, text);
      } catch (const FileError& error) {
        Log::Error("{}", error.what());
      }
      lock.lock();
      _writing = false;
      _changed.notify_all();
    }
  }

  std::filesystem::path _file;
  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::optional<std::string> _waiting;
  bool _writing = false;
  // Last, so that it starts once the rest is made, and stops before the rest goes.
  std::jthread _thread;
};

Preferences::Preferences(std::filesystem::path file)
    : _file(std::move(file)), _writer(std::make_unique<Writer>(_file)) {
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
  // A stored 3000000000 lies outside int and a stored 1.5 is no integer, so both read as the
  // fallback.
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
  // A missing key is inserted as null here, which differs from the new value and so leads to a
  // save. Setting an equal value writes nothing.
  Json& stored = _values[key];
  if (stored == value) return;
  stored = std::move(value);
  Save();
}

Preferences::~Preferences() = default;

void Preferences::Flush() const {
  _writer->Flush();
}

void Preferences::Save() const {
  // The text is made on the calling thread, so the writer never touches the values themselves.
  _writer->Write(WriteJson(_values, JsonStyle::Indented));
}

}  // namespace corvane::platform
