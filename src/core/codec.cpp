/*
 * Reads and writes the scalar types, and walks lists and maps on behalf of the templated codecs.
 * Numbers pass through AsReal or AsInteger, which give nothing for unusable input, and the caller
 * then fails through the context. A scalar target is therefore assigned only after its input has
 * passed. The walks hand over one element at a time instead, so elements read before a failure are
 * already in the container.
 */
#include "core/codec.h"

#include <cmath>

#include <fmt/format.h>

#include "core/date_format.h"
#include "core/text.h"

namespace corvane {
namespace {

/// 2^63, the first real number that no 64-bit integer reaches.
constexpr double Int64Limit = 0x1p63;

std::optional<double> AsReal(const Json& json) {
  if (json.is_string()) return ParseDouble(json.get_string());
  if (!json.is_number()) return std::nullopt;
  const auto number = json.to_number<double>();
  return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

/// A real number in JSON is rounded, since the backend has one kind of number; text must be a whole number.
std::optional<std::int64_t> AsInteger(const Json& json) {
  // Integers are taken directly, because a detour through double would lose digits beyond 2^53.
  if (json.is_int64()) return json.get_int64();
  if (json.is_string()) return ParseInt64(json.get_string());
  if (json.is_uint64() && std::in_range<std::int64_t>(json.get_uint64())) {
    return static_cast<std::int64_t>(json.get_uint64());
  }
  // The bound keeps llrint within its range, and NaN fails the comparison too. Halves go to the
  // even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
  if (json.is_double() && std::abs(json.get_double()) < Int64Limit) return std::llrint(json.get_double());
  return std::nullopt;
}

}  // namespace

std::int64_t detail::ReadInteger(const Json& json, ReadContext& context, std::int64_t min, std::int64_t max) {
  const auto number = AsInteger(json);
  if (!number) context.FailExpected("a whole number", json);
  if (*number < min || *number > max) context.FailExpected(fmt::format("a number from {} to {}", min, max), json);
  return *number;
}

std::uint64_t detail::ReadUnsigned64(const Json& json, ReadContext& context) {
  // Values above the signed maximum are accepted only in this form; anything else takes the signed
  // path, where a minimum of 0 refuses negative numbers.
  if (json.is_uint64()) return json.get_uint64();
  return static_cast<std::uint64_t>(ReadInteger(json, context, 0, std::numeric_limits<std::int64_t>::max()));
}

std::int64_t detail::ReadEnum(const Json& json, ReadContext& context, std::span<const EnumEntry> entries,
                              std::int64_t min, std::int64_t max) {
  if (json.is_string()) {
    // Text that matches no name falls through to the number test, so "3" is read like 3.
    if (const EnumEntry* entry = FindEnumEntry(entries, Trim(json.get_string()))) return entry->Value;
  }
  const auto number = AsInteger(json);
  // The limits are those of the underlying type, so the caller's cast keeps the value. Outside
  // strict mode a number without a name is accepted as it is.
  if (number && *number >= min && *number <= max && (!context.Strict || FindEnumEntry(entries, *number))) {
    return *number;
  }
  std::vector<std::string> names;
  for (const EnumEntry& entry : entries) names.emplace_back(entry.Name);
  context.FailExpected("one of " + Join(names, ", "), json);
}

bool detail::IsEmptyAttribute(const Json& json, const ReadContext& context) {
  // Lets an optional treat an empty attribute as absent instead of parsing it.
  return context.AttributeText && json.is_string() && json.get_string().empty();
}

void detail::ReadElements(void* container, const Json& json, ReadContext& context, ElementReader read) {
  if (context.AttributeText && json.is_string()) {
    JsonArray words;
    // Commas count as spaces, so "1, 2 3" becomes three words. The second call gets an array and
    // takes the ordinary path, where each word is still text and the element's codec must parse
    // it.
    for (const std::string& word : SplitWords(ReplaceAll(json.get_string(), ",", " "))) words.emplace_back(word);
    return ReadElements(container, std::move(words), context, read);
  }
  if (!json.is_array()) context.FailExpected("a list", json);
  const JsonArray& array = json.get_array();
  for (std::size_t index = 0; index < array.size(); ++index) {
    const ReadContext::Step step(context, index);
    // A null element is passed on as well; the vector codec appends a default value for it, which
    // keeps later elements at their positions.
    read(container, array[index], context);
  }
}

void detail::ReadEntries(void* container, const Json& json, ReadContext& context, EntryReader read) {
  if (!json.is_object()) context.FailExpected("an object", json);
  for (const auto& member : json.get_object()) {
    const ReadContext::Step step(context, member.key());
    // The key is wrapped as JSON text so that the key type's own codec reads it: "7" becomes the
    // integer 7 in a map with integer keys.
    read(container, Json(member.key()), member.value(), context);
  }
}

void detail::WriteEntry(JsonObject& object, const Json& key, Json value) {
  // JSON keys must be text, so an integer key 7 is turned into "7" by the string codec. If two
  // keys give the same text, the later value replaces the earlier one.
  object.insert_or_assign(FromJson<std::string>(key), std::move(value));
}

void Codec<bool>::Read(bool& value, const Json& json, ReadContext& context) {
  std::optional<bool> read;
  if (json.is_bool()) read = json.get_bool();
  if (json.is_string()) read = ParseBool(json.get_string());
  // Any number other than zero is true, so 0.5 is true as well.
  if (json.is_number()) read = json.to_number<double>() != 0;
  if (!read) context.FailExpected("true or false", json);
  value = *read;
}

Json Codec<bool>::Write(const bool& value) {
  return value;
}

void Codec<float>::Read(float& value, const Json& json, ReadContext& context) {
  const auto number = AsReal(json);
  // Checked again after narrowing: 1e39 is finite as a double but exceeds the range of a float.
  if (!number || !std::isfinite(static_cast<float>(*number))) context.FailExpected("a number", json);
  value = static_cast<float>(*number);
}

Json Codec<float>::Write(const float& value) {
  // Through its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
  return ParseDouble(fmt::format("{}", value)).value_or(value);
}

void Codec<double>::Read(double& value, const Json& json, ReadContext& context) {
  const auto number = AsReal(json);
  if (!number) context.FailExpected("a number", json);
  value = *number;
}

Json Codec<double>::Write(const double& value) {
  return value;
}

void Codec<std::string>::Read(std::string& value, const Json& json, ReadContext& context) {
  // Only lists and objects are refused. Other scalars become their JSON text, so 12 gives "12" and
  // true gives "true".
  if (json.is_structured()) context.FailExpected("text", json);
  value = json.is_string() ? std::string(json.get_string()) : WriteJson(json);
}

Json Codec<std::string>::Write(const std::string& value) {
  return Json(boost::json::string_view(value));
}

void Codec<Instant>::Read(Instant& value, const Json& json, ReadContext& context) {
  // Numbers aren't taken as timestamps; they fail just like text that doesn't parse.
  const auto time = json.is_string() ? ParseIsoDate(json.get_string()) : std::nullopt;
  if (!time) context.FailExpected("a date", json);
  value = *time;
}

Json Codec<Instant>::Write(const Instant& value) {
  return ToJson(FormatIsoDate(value));
}

void Codec<Json>::Read(Json& value, const Json& json, ReadContext&) {
  value = json;
}

Json Codec<Json>::Write(const Json& value) {
  return value;
}

void Codec<JsonObject>::Read(JsonObject& value, const Json& json, ReadContext& context) {
  // Unlike the map codecs, which add to what is there, this replaces the whole object.
  if (!json.is_object()) context.FailExpected("an object", json);
  value = json.get_object();
}

Json Codec<JsonObject>::Write(const JsonObject& value) {
  return value;
}

void Codec<JsonArray>::Read(JsonArray& value, const Json& json, ReadContext& context) {
  if (!json.is_array()) context.FailExpected("a list", json);
  value = json.get_array();
}

Json Codec<JsonArray>::Write(const JsonArray& value) {
  return value;
}

}  // namespace corvane
