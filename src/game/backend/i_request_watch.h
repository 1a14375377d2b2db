#pragma once

#include <optional>

#include "core/async.h"
#include "game/backend/model/gs_error.h"
#include "platform/backend/protocol.h"

namespace corvane::backend {

/// Looks at every request before the backend client sends it. Development builds bind one, which counts requests and
/// can fail them on purpose; the game runs without.
class IRequestWatch {
 public:
  virtual ~IRequestWatch() = default;

  struct Verdict {
    /// In place of the answer: the request is not sent.
    std::optional<GSError> Error;
    /// The watch has shown the error to the player and released the blocker itself.
    bool Reported = false;
  };

  virtual Async<Verdict> BeforeSend(platform::BackendRequest request) = 0;
};

}  // namespace corvane::backend
