#pragma once

#include <string_view>
#include <vector>

#include "core/json.h"
#include "game/backend/model/gs_error.h"

namespace corvane::backend {

namespace GSDataErrorHelper {

struct Result {
  /// Empty when the answer has no errors.
  std::vector<GSError> Errors;
  bool TimedOut = false;
};

/// Reads the error map of an answer; null stands for an answer without errors. A map that cannot be read gives the
/// error "parse-error". The request id is for the log.
Result GetErrors(const Json& errorMap, std::string_view requestId);

}  // namespace GSDataErrorHelper

}  // namespace corvane::backend
