#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/log.h"

namespace corvane::play {

/// The log's handler during a journey: notes errors and exceptions that the script has not allowed. Any thread.
class LogWatch final : public LogHandler {
 public:
  /// With `echo`, every message is printed as it comes.
  explicit LogWatch(bool echo) : _echo(echo ? Log::MakeConsoleHandler(LogType::Log) : nullptr) {}

  void Write(const LogMessage& message) override;

  /// From now on, errors and exceptions that contain this text are no failure.
  void Allow(std::string text);
  /// Logged errors, though not exceptions, are no failure: for a run whose faults are made on purpose.
  void AllowErrors(bool allowed);
  /// Logged errors, though not exceptions, that contain this text are no failure.
  void AllowErrorsWith(std::string text);
  /// The first that was not allowed.
  std::optional<std::string> Unexpected() const;
  /// Whether a message of any type contains the text, since the one that the last such call found. Only the latest
  /// messages are kept, so that a long run's memory is the game's.
  bool TakeLogged(std::string_view text);
  /// The last few messages, one a line.
  std::string Tail() const;

 private:
  mutable std::mutex _mutex;
  std::shared_ptr<LogHandler> _echo;
  std::vector<std::string> _allowed;
  std::vector<std::string> _allowedErrors;
  bool _allowsErrors = false;
  std::optional<std::string> _unexpected;
  std::deque<std::string> _messages;
  size_t _taken = 0;
};

}  // namespace corvane::play
