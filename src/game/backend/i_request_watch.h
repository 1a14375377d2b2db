#pragma once

#include <optional>
#include <string_view>

#include "core/async.h"
#include "game/backend/model/gs_error.h"
#include "platform/backend/protocol.h"

namespace corvane::backend {

/// Looks at every request before the backend client sends it. Development builds bind one, which counts requests and
/// can fail them on purpose; the game runs without.
class IRequestWatch {
 public:
  virtual ~IRequestWatch() = default;

  /// How the code of an error begins when a watch failed the request on purpose, so that a log tells such errors
  /// from the game's own.
  static constexpr std::string_view DeliberateFailure = "Random Failure ";

  struct Verdict {
    /// In place of the answer: the request is not sent.
    std::optional<GSError> Error;
    /// The watch has shown the error to the player and released the blocker itself.
    bool Reported = false;
  };

  virtual Async<Verdict> BeforeSend(platform::BackendRequest request) = 0;
};

}  // namespace corvane::backend
