#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "core/event.h"

namespace corvane {

enum class LogType : std::uint8_t { Log, Warning, Error, Exception };

struct LogMessage {
  LogType Type = LogType::Log;
  std::string Text;
};

/// Where messages are written. It is called on the thread that logs, by one thread at a time.
class LogHandler {
 public:
  virtual ~LogHandler() = default;
  virtual void Write(const LogMessage& message) = 0;
};

/// The process-wide log. Any thread may write to it.
namespace Log {

void Write(LogType type, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception that nobody handled, which in the game leads to the restart notice. `Cancelled` is left out.
void Exception(const std::exception_ptr& error);

/// Runs `action` and logs what it throws. For the places where the frame loop calls into game code.
template <class Action>
void Guard(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (...) {
    Exception(std::current_exception());
  }
}

/// Raised on the main thread for every message; for one from another thread, at the start of the next frame.
Event<const LogMessage&>& MessageReceived();
void DeliverMessagesOfOtherThreads();

/// Replaces the handler and returns the former one. The first writes to standard error; null writes nowhere.
std::shared_ptr<LogHandler> SetHandler(std::shared_ptr<LogHandler> handler);

/// A handler that writes messages of at least this type to standard error.
std::shared_ptr<LogHandler> MakeConsoleHandler(LogType least);

}  // namespace Log

/// A class's own log, which puts a prefix before each message: `constexpr Logger ShopLog("ShopController: ");`
class Logger {
 public:
  constexpr explicit Logger(std::string_view prefix) : _prefix(prefix) {}

  template <class... Args>
  void Info(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogType::Log, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Warning(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogType::Warning, format, fmt::make_format_args(args...));
  }
  template <class... Args>
  void Error(fmt::format_string<Args...> format, Args&&... args) const {
    Write(LogType::Error, format, fmt::make_format_args(args...));
  }

 private:
  void Write(LogType type, fmt::string_view format, fmt::format_args args) const;

  std::string_view _prefix;
};

}  // namespace corvane
