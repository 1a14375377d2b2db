// Composite formats, as terms and data spell them: Format("{0:00}:{1:00}", minutes, seconds).
// (Text that the code itself spells is better served by fmt::format.)
//
// An item is {index[,width][:pattern]}; a brace is doubled to stand for itself. Number patterns:
//   F2 fixed   N0 with groups   P0 percent   D3 padded whole number   X hexadecimal   G or none: shortest
//   0 # , . %  spelt out, such as "#,0.00", "0.#K" or "+0;-0;0" (positive; negative; zero)
// Halves round away from zero. Date patterns: see core/date_format.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/clock.h"
#include "core/culture.h"
#include "core/enum_names.h"

namespace corvane {

/// One value to format: text, a number, a moment, a bool ("True", "False") or an enumeration (its name).
class FormatArgument {
 public:
  FormatArgument(std::string text) : _value(std::move(text)) {}
  FormatArgument(std::string_view text) : _value(std::string(text)) {}
  FormatArgument(const char* text) : _value(std::string(text)) {}
  FormatArgument(float number) : _value(number) {}
  FormatArgument(double number) : _value(number) {}
  FormatArgument(Instant time) : _value(time) {}
  FormatArgument(std::integral auto number) : _value(static_cast<std::int64_t>(number)) {}
  FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}
  FormatArgument(Enumeration auto value) : _value(EnumName(value)) {}

  std::string ToText(std::string_view pattern = {}, const Culture& culture = Culture::Invariant()) const;

 private:
  std::variant<std::string, std::int64_t, float, double, Instant> _value;
};

/// Never throws, since formats come from translations: an item that is malformed or has no argument stays as it is.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments,
                       const Culture& culture = Culture::Invariant());

template <class... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
  const std::initializer_list<FormatArgument> arguments = {FormatArgument(args)...};
  return FormatList(format, arguments, culture);
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return Format(Culture::Invariant(), format, args...);
}

/// FormatNumber(2.5f) is "2.5", FormatNumber(1234.5, "N0") is "1,235".
inline std::string FormatNumber(const FormatArgument& number, std::string_view pattern = {},
                                const Culture& culture = Culture::Invariant()) {
  return number.ToText(pattern, culture);
}

}  // namespace corvane
