#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/frame/request.h"

namespace corvane::server {

/// What came of one request.
struct Outcome {
  platform::BackendAnswer Answer;
  /// The sender's session afterwards; nothing when the request was refused.
  std::optional<Session> NewSession;
  /// The next daily reset of the sender's character, if there is one.
  std::optional<Instant> NextReset;
  std::vector<Request::OutgoingPush> Pushes;
};

/// Runs a handler in a transaction of its own, after checking that the session may. It never throws: a fault of the
/// handler is logged and answered as an error. `name` is the event key, or what stands for it in the log.
[[nodiscard]] Outcome Dispatch(const World& world, const Registry::Handler& handler, const Session& session,
                               const std::string& name, const platform::BackendRequest& request,
                               const Sender& sender = {});

}  // namespace corvane::server
