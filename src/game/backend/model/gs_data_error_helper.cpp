/*
 * Turns an answer's error map into at most one error and a timeout flag. `ReadError` tries the
 * known shapes in a fixed order, and the first key present decides; `GetErrors` then falls back to
 * "parse-error" and logs timeouts with the request id.
 */
#include "game/backend/model/gs_data_error_helper.h"

#include <optional>
#include <string>

#include "core/fields.h"
#include "core/log.h"

namespace corvane::backend {

namespace {

using Codes = GSError::Codes;

// Objects and arrays are kept as their JSON text, so a nested message is not lost.
std::string TextOf(const Json& value) {
  return value.is_structured() ? WriteJson(value) : FromJson<std::string>(value);
}

/// The value of "error" is a code, or an object whose first member is a code with its message.
std::optional<GSError> ReadErrorMember(const Json& value) {
  if (const JsonObject* object = value.if_object(); object && !object->empty()) {
    // {"LOCKED": "wait"} gives the code "LOCKED" with the message "wait"; further members are
    // ignored.
    return GSError{std::string(object->begin()->key()), TextOf(object->begin()->value())};
  }
  const std::string code = value.is_structured() ? "" : TextOf(value);
  return code.empty() ? std::nullopt : std::optional(GSError{code, code});
}

std::optional<GSError> ReadError(const JsonObject& map) {
  // "error" settles the matter: if its value is empty, the keys below are not tried and the caller
  // reports "parse-error".
  if (const Json* error = map.if_contains(Codes::Error)) return ReadErrorMember(*error);

  // The order is the priority: a map with both "DETAILS" and "message" is read by "DETAILS".
  for (const std::string key : {Codes::Timeout, Codes::Details, Codes::Authentication, Codes::AuthResponseError,
                                Codes::Unrecogized, Codes::Locked, Codes::Maintenance, Codes::Message}) {
    const Json* value = map.if_contains(key);
    if (!value) continue;
    const std::string text = TextOf(*value);
    // {"DETAILS": "LOCKED"} gives the code "LOCKED", but {"DETAILS": "abc"} gives the code
    // "DETAILS" with the message "abc".
    const bool textIsCode =
        key == Codes::Message || (key == Codes::Details && (text == Codes::Locked || text == Codes::Unrecogized));
    return GSError{textIsCode ? text : key, text};
  }

  const Json* whole = map.if_contains(Codes::ErrorMessage);
  if (!whole || !whole->is_object()) return std::nullopt;
  const auto error = TryFromJson<GSError>(*whole);
  return error ? std::optional(*error) : std::nullopt;
}

}  // namespace

GSDataErrorHelper::Result GSDataErrorHelper::GetErrors(const Json& errorMap, std::string_view requestId) {
  if (errorMap.is_null()) return {};
  const JsonObject* map = errorMap.if_object();
  const std::optional<GSError> error = map ? ReadError(*map) : std::nullopt;
  if (!error) return {.Errors = {{Codes::ParseErrorFailed, WriteJson(errorMap)}}};

  // An error was found only if there is a map, so `map` is not null from here on.
  Result result{.Errors = {*error}};
  if (map->contains(Codes::Error)) {
    // The message is compared because it holds the text in both shapes; a plain "timeout" is code
    // and message alike.
    result.TimedOut = error->Message == Codes::Timeout;
    Log::Info("{}", WriteJson(errorMap));
    if (result.TimedOut) Log::Error("Error(1): Timeout Received {}", requestId);
  } else if (map->contains(Codes::Timeout)) {
    result.TimedOut = true;
    Log::Info("{}", WriteJson(errorMap));
    Log::Error("Error(2): Timeout received {}", requestId);
  }
  return result;
}

}  // namespace corvane::backend
