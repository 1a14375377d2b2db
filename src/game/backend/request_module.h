#pragma once

#include "core/object.h"
#include "platform/backend/protocol.h"

namespace corvane::backend {

class BackendController;

/// The base of the request modules, services that turn the operations of one area into requests. A module keeps no
/// state, never retries, and hands on the client's result unchanged. An operation with callbacks is sent in the
/// callback style, one that returns an `Answer` in the awaitable style.
class RequestModule : public Object {
 public:
  explicit RequestModule(BackendController& backend) : _backend(backend) {}

 protected:
  using Request = platform::BackendRequest;

  /// The protocol sends flags as text.
  static const char* Flag(bool value) { return value ? "true" : "false"; }

  BackendController& _backend;
};

}  // namespace corvane::backend
