#include "core/log.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "core/cancellation.h"

namespace corvane {
namespace {

// A process without a frame loop never delivers them.
constexpr std::size_t MostUndelivered = 1000;

class ConsoleHandler final : public LogHandler {
 public:
  explicit ConsoleHandler(LogType least) : _least(least) {}

  void Write(const LogMessage& message) override {
    static constexpr const char* Labels[] = {"", "warning: ", "error: ", "exception: "};
    if (message.Type < _least) return;
    std::fprintf(stderr, "%s%s\n", Labels[static_cast<int>(message.Type)], message.Text.c_str());
  }

 private:
  LogType _least;
};

struct State {
  std::thread::id MainThread = std::this_thread::get_id();
  std::recursive_mutex Mutex;
  std::shared_ptr<LogHandler> Handler = Log::MakeConsoleHandler(LogType::Warning);
  std::vector<LogMessage> Undelivered;
  Event<const LogMessage&> Received;
};

State& GetState() {
  static auto& state = *new State;  // Never destroyed: destructors log while the process exits.
  return state;
}

// Makes sure that it is the main thread which first asks for the state.
[[maybe_unused]] const State& InitialState = GetState();

void Deliver(const LogMessage& message) {
  State& state = GetState();
  try {
    state.Received(message);
  } catch (const std::exception& error) {
    // Raising the event for a listener's own failure could go on for ever.
    const std::scoped_lock lock(state.Mutex);
    if (state.Handler) state.Handler->Write({LogType::Exception, fmt::format("in a log listener: {}", error.what())});
  }
}

}  // namespace

void Log::Write(LogType type, std::string text) {
  State& state = GetState();
  LogMessage message{type, std::move(text)};
  {
    const std::scoped_lock lock(state.Mutex);
    if (state.Handler) state.Handler->Write(message);
    if (std::this_thread::get_id() != state.MainThread) {
      if (state.Undelivered.size() < MostUndelivered) state.Undelivered.push_back(std::move(message));
      return;
    }
  }
  Deliver(message);
}

void Log::Exception(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
  } catch (const std::exception& exception) {
    Write(LogType::Exception, exception.what());
  } catch (...) {
    Write(LogType::Exception, "an exception of unknown type");
  }
}

Event<const LogMessage&>& Log::MessageReceived() {
  return GetState().Received;
}

void Log::DeliverMessagesOfOtherThreads() {
  State& state = GetState();
  std::vector<LogMessage> messages;
  {
    const std::scoped_lock lock(state.Mutex);
    messages.swap(state.Undelivered);
  }
  for (const LogMessage& message : messages) Deliver(message);
}

std::shared_ptr<LogHandler> Log::SetHandler(std::shared_ptr<LogHandler> handler) {
  State& state = GetState();
  const std::scoped_lock lock(state.Mutex);
  return std::exchange(state.Handler, std::move(handler));
}

std::shared_ptr<LogHandler> Log::MakeConsoleHandler(LogType least) {
  return std::make_shared<ConsoleHandler>(least);
}

void Logger::Write(LogType type, fmt::string_view format, fmt::format_args args) const {
  Log::Write(type, std::string(_prefix) + fmt::vformat(format, args));
}

}  // namespace corvane
