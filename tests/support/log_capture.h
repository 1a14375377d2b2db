/*
 * Swaps a recording handler into the log on construction and puts the former one back on
 * destruction, so nested captures must end in reverse order. Texts() then filters the recorded
 * messages by type, in order of arrival.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/log.h"

namespace corvane::test {

/// Takes the place of the log's handler while it exists.
class LogCapture {
 public:
  LogCapture() : _former(Log::SetHandler(_recorder)) {}
  ~LogCapture() { Log::SetHandler(_former); }

  std::vector<std::string> Texts(LogType type) const {
    std::vector<std::string> texts;
    for (const LogMessage& message : _recorder->Messages) {
      if (message.Type == type) texts.push_back(message.Text);
    }
    return texts;
  }

 private:
  struct Recorder : LogHandler {
    void Write(const LogMessage& message) override { Messages.push_back(message); }
    std::vector<LogMessage> Messages;
  };

  // Declared first because the constructor passes it to SetHandler while initialising _former.
  std::shared_ptr<Recorder> _recorder = std::make_shared<Recorder>();
  std::shared_ptr<LogHandler> _former;
};

}  // namespace corvane::test
