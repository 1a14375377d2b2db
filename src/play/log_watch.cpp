/*
 * Sorts log messages as they are written and keeps the newest for searching. The first disallowed
 * error or exception is held for the journey to poll, since a message may come from any thread and
 * Write does not throw it there.
 */
#include "play/log_watch.h"

#include <algorithm>

namespace corvane::play {
namespace {

constexpr size_t KeptMessages = 4096;
constexpr size_t TailLength = 12;
constexpr size_t TailWidth = 240;

}  // namespace

void LogWatch::Write(const LogMessage& message) {
  const std::scoped_lock lock(_mutex);
  if (_echo) _echo->Write(message);
  _messages.push_back(message.Text);
  if (_messages.size() > KeptMessages) {
    _messages.pop_front();
    // Dropping the oldest message shifts the rest down by one, so the search position follows: 10
    // becomes 9 and still points at the same message.
    if (_taken > 0) --_taken;
  }
  if (_unexpected || (message.Type != LogType::Error && message.Type != LogType::Exception)) return;
  const auto mentioned = [&](const std::string& text) { return message.Text.contains(text); };
  // Exceptions skip this test and can be excused only by a text given to Allow.
  if (message.Type == LogType::Error && (_allowsErrors || std::ranges::any_of(_allowedErrors, mentioned))) return;
  if (std::ranges::none_of(_allowed, mentioned)) _unexpected = message.Text;
}

void LogWatch::Allow(std::string text) {
  const std::scoped_lock lock(_mutex);
  _allowed.push_back(std::move(text));
}

void LogWatch::AllowErrorsWith(std::string text) {
  const std::scoped_lock lock(_mutex);
  _allowedErrors.push_back(std::move(text));
}

void LogWatch::AllowErrors(bool allowed) {
  const std::scoped_lock lock(_mutex);
  _allowsErrors = allowed;
}

std::optional<std::string> LogWatch::Unexpected() const {
  const std::scoped_lock lock(_mutex);
  return _unexpected;
}

bool LogWatch::TakeLogged(std::string_view text) {
  const std::scoped_lock lock(_mutex);
  for (size_t i = _taken; i < _messages.size(); ++i) {
    if (!_messages[i].contains(text)) continue;
    // The next search starts behind this match; a failed search leaves the position alone.
    _taken = i + 1;
    return true;
  }
  return false;
}

std::string LogWatch::Tail() const {
  const std::scoped_lock lock(_mutex);
  std::string lines;
  // Of 20 messages this starts at index 8; of 5, at 0, as the minimum keeps the unsigned
  // difference from wrapping.
  for (size_t i = _messages.size() - std::min(_messages.size(), TailLength); i < _messages.size(); ++i) {
    lines += fmt::format("  {}\n", _messages[i].substr(0, TailWidth));
  }
  return lines;
}

}  // namespace corvane::play
