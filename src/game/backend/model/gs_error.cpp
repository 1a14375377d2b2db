/*
 * Binds an error to its JSON keys, the form read under "errorMessage", and formats an optional
 * error for the log.
 */
#include "game/backend/model/gs_error.h"

#include <fmt/format.h>

#include "core/fields.h"

namespace corvane::backend {

void GSError::Describe(Fields<GSError>& f) {
  f("errorCode", &GSError::Code);
  f("errorMessage", &GSError::Message);
}

std::string CauseOf(const std::optional<GSError>& error) {
  return error ? fmt::format("\nCode: {}. Message: {}", error->Code, error->Message) : std::string();
}

}  // namespace corvane::backend
