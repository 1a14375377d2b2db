// The JSON value, and its text form. Objects keep the order of their members.
// Records are read and written through their field tables: see core/codec.h and core/fields.h.
#pragma once

#include <expected>
#include <stdexcept>
#include <string>
#include <string_view>

#include <boost/json/value.hpp>

namespace corvane {

/// Beware of braces: `Json{value}` is an array of one element. Copy with `Json(value)` or `=`.
using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

/// Text that is not JSON, or a value that does not fit the type it is read into. `what()` includes the path.
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string path, std::string reason);

  /// Where it happened, such as "squad.units[2].level"; empty at the top.
  const std::string& Path() const { return _path; }
  const std::string& Reason() const { return _reason; }

 private:
  std::string _path;
  std::string _reason;
};

/// Parses one whole document. Trailing content, invalid UTF-8 and nesting beyond 64 levels are errors.
std::expected<Json, JsonError> TryParseJson(std::string_view text);
/// The same, throwing `JsonError`.
Json ParseJson(std::string_view text);

enum class JsonStyle { Compact, Indented };

/// Real numbers get their shortest exact text and always a fraction ("2.0"); one that is not finite becomes null.
std::string WriteJson(const Json& value, JsonStyle style = JsonStyle::Compact);

/// The member of that exact name, else the first that differs in case only, else null. Null too for a non-object.
const Json* FindMember(const Json& value, std::string_view name);
const Json* FindMember(const JsonObject& object, std::string_view name);

}  // namespace corvane
