#include "core/json.h"

#include <cmath>
#include <iterator>

#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>
#include <fmt/format.h>

#include "core/text.h"

namespace corvane {
namespace {

constexpr std::size_t MaxDepth = 64;
constexpr std::size_t IndentWidth = 2;

/// The path of the value at which `text`, the well-formed start of a document, ends.
std::string PathAtEnd(std::string_view text) {
  struct Level {
    bool IsList = false;
    std::size_t Index = 0;
    std::string_view Member;
  };
  std::vector<Level> levels;
  std::string_view lastString;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t start = ++i;
      while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
      lastString = text.substr(start, i - start);
    } else if (c == '{' || c == '[') {
      levels.push_back({.IsList = c == '['});
    } else if (levels.empty()) {
      continue;
    } else if (c == '}' || c == ']') {
      levels.pop_back();
    } else if (c == ':') {
      levels.back().Member = lastString;
    } else if (c == ',') {
      ++levels.back().Index;
      levels.back().Member = {};
    }
  }

  std::string path;
  for (const Level& level : levels) {
    if (level.IsList) {
      path += fmt::format("[{}]", level.Index);
    } else if (!level.Member.empty()) {
      path += fmt::format("{}{}", path.empty() ? "" : ".", level.Member);
    }
  }
  return path;
}

class Writer {
 public:
  explicit Writer(JsonStyle style) : _indented(style == JsonStyle::Indented) {}

  std::string Take() { return std::move(_text); }

  void Write(const Json& value) {
    if (const JsonObject* object = value.if_object()) {
      WriteAll(*object, '{', '}', [this](const auto& member) {
        _text += boost::json::serialize(member.key());
        _text += _indented ? ": " : ":";
        Write(member.value());
      });
    } else if (const JsonArray* array = value.if_array()) {
      WriteAll(*array, '[', ']', [this](const Json& element) { Write(element); });
    } else if (value.is_double()) {
      WriteReal(value.get_double());
    } else {
      _text += boost::json::serialize(value);
    }
  }

 private:
  void WriteAll(const auto& items, char open, char close, auto writeItem) {
    _text += open;
    ++_depth;
    bool first = true;
    for (const auto& item : items) {
      if (!std::exchange(first, false)) _text += ',';
      BreakLine();
      writeItem(item);
    }
    --_depth;
    if (!first) BreakLine();
    _text += close;
  }

  void WriteReal(double number) {
    const std::string digits = std::isfinite(number) ? fmt::format("{}", number) : "null";
    _text += digits;
    if (digits.find_first_not_of("-0123456789") == std::string::npos) _text += ".0";
  }

  void BreakLine() {
    if (_indented) _text.append(1, '\n').append(_depth * IndentWidth, ' ');
  }

  bool _indented;
  std::size_t _depth = 0;
  std::string _text;
};

}  // namespace

JsonError::JsonError(std::string path, std::string reason)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason),
      _path(std::move(path)),
      _reason(std::move(reason)) {}

std::expected<Json, JsonError> TryParseJson(std::string_view text) {
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

  boost::json::parse_options options;
  options.max_depth = MaxDepth;
  boost::json::stream_parser parser({}, options);
  boost::json::error_code error;
  const std::size_t consumed = parser.write(text.data(), text.size(), error);
  if (!error) parser.finish(error);
  if (!error) return parser.release();

  const std::string_view head = text.substr(0, consumed);
  const auto line = std::ranges::count(head, '\n') + 1;
  return std::unexpected(JsonError(PathAtEnd(head), fmt::format("{} (line {})", error.message(), line)));
}

Json ParseJson(std::string_view text) {
  auto parsed = TryParseJson(text);
  if (!parsed) throw parsed.error();
  return *std::move(parsed);
}

std::string WriteJson(const Json& value, JsonStyle style) {
  Writer writer(style);
  writer.Write(value);
  return writer.Take();
}

const Json* FindMember(const JsonObject& object, std::string_view name) {
  if (const Json* exact = object.if_contains(name)) return exact;
  for (const auto& member : object) {
    if (EqualsIgnoreCase(member.key(), name)) return &member.value();
  }
  return nullptr;
}

const Json* FindMember(const Json& value, std::string_view name) {
  return value.is_object() ? FindMember(value.get_object(), name) : nullptr;
}

}  // namespace corvane
