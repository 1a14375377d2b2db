#include "core/format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "core/date_format.h"
#include "core/text.h"

namespace corvane {
namespace {

constexpr int GroupSize = 3;
constexpr int PercentShift = 2;
constexpr int DefaultDecimals = 2;
constexpr int MaxPrecision = 99;
constexpr int MaxWidth = 999;
constexpr std::size_t None = std::string_view::npos;

/// A number as decimal digits. Rounding these, not the binary value, takes 2.675 to 2.68 as a reader expects.
class Decimal {
 public:
  explicit Decimal(std::string_view text) : _negative(text.starts_with('-')) {
    if (_negative) text.remove_prefix(1);
    const std::size_t exponent = text.find('e');
    const std::string_view mantissa = text.substr(0, exponent);
    _digits = ReplaceAll(mantissa, ".", "");
    _point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
    if (exponent != None) _point += ParseInt(text.substr(exponent + 1)).value_or(0);
  }

  bool IsZero() const { return _digits.find_first_not_of('0') == None; }
  bool IsNegative() const { return _negative && !IsZero(); }
  int Decimals() const { return std::max(0, static_cast<int>(_digits.size()) - _point); }
  void Shift(int places) { _point += places; }

  void Round(int decimals) {
    const int kept = _point + decimals;
    bool carry = DigitAt(kept) >= '5';
    _digits.resize(static_cast<std::size_t>(std::max(kept, 0)), '0');
    for (auto digit = _digits.rbegin(); carry && digit != _digits.rend(); ++digit) {
      carry = *digit == '9';
      *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    if (carry) {
      _digits.insert(0, 1, '1');
      ++_point;
    }
  }

  std::string Whole(std::size_t minDigits) const {
    std::string digits;
    for (int i = 0; i < _point; ++i) digits += DigitAt(i);
    digits.erase(0, digits.find_first_not_of('0'));
    return fmt::format("{:0>{}}", digits, minDigits);
  }

  std::string Fraction(int minDigits, int maxDigits) const {
    std::string digits;
    for (int i = 0; i < maxDigits; ++i) digits += DigitAt(_point + i);
    while (std::ssize(digits) > minDigits && digits.ends_with('0')) digits.pop_back();
    return digits;
  }

 private:
  char DigitAt(int index) const {
    return index >= 0 && index < std::ssize(_digits) ? _digits[static_cast<std::size_t>(index)] : '0';
  }

  bool _negative;
  std::string _digits;
  /// How many digits stand before the point; may be negative or beyond the last digit.
  int _point = 0;
};

/// What a number pattern asks for.
struct Layout {
  std::string Prefix;
  std::string Suffix;
  bool ShowsDigits = true;
  bool Grouped = false;
  std::size_t MinWhole = 1;
  int MinDecimals = 0;
  int MaxDecimals = 0;
  int Shift = 0;
};

std::optional<Layout> StandardLayout(std::string_view pattern, const Decimal& number, const Culture& culture) {
  if (pattern.empty() || pattern == "G" || pattern == "g" || pattern == "R")
    return Layout{.MaxDecimals = number.Decimals()};
  if (pattern.find_first_not_of("0123456789", 1) != None) return std::nullopt;

  const std::optional<int> precision = ParseInt(pattern.substr(1));
  const int decimals = std::min(precision.value_or(DefaultDecimals), MaxPrecision);
  switch (ToUpper(static_cast<char32_t>(pattern.front()))) {
    case U'F': return Layout{.MinDecimals = decimals, .MaxDecimals = decimals};
    case U'N': return Layout{.Grouped = true, .MinDecimals = decimals, .MaxDecimals = decimals};
    case U'D': return Layout{.MinWhole = static_cast<std::size_t>(std::clamp(precision.value_or(1), 1, MaxPrecision))};
    case U'P':
      return Layout{.Suffix = std::string(culture.PercentSuffix),
                    .Grouped = true,
                    .MinDecimals = decimals,
                    .MaxDecimals = decimals,
                    .Shift = PercentShift};
    default: return std::nullopt;
  }
}

Layout CustomLayout(std::string_view pattern) {
  Layout layout{.ShowsDigits = false, .MinWhole = 0};
  bool inFraction = false;
  int pendingCommas = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    std::string& literal = layout.ShowsDigits ? layout.Suffix : layout.Prefix;
    if (c == '0' || c == '#') {
      layout.ShowsDigits = true;
      if (inFraction) {
        ++layout.MaxDecimals;
        if (c == '0') layout.MinDecimals = layout.MaxDecimals;
      } else {
        layout.Grouped |= std::exchange(pendingCommas, 0) > 0;
        if (c == '0' || layout.MinWhole > 0) ++layout.MinWhole;
      }
    } else if (c == '.') {
      inFraction = true;
    } else if (c == ',') {
      if (layout.ShowsDigits && !inFraction) ++pendingCommas;
    } else if (c == '\\') {
      literal += pattern.substr(++i, 1);
    } else if (c == '\'' || c == '"') {
      const std::size_t end = std::min(pattern.find(c, i + 1), pattern.size());
      literal += pattern.substr(i + 1, end - i - 1);
      i = end;
    } else {
      if (c == '%') layout.Shift += PercentShift;
      literal += c;
    }
  }
  // Commas that no whole digit follows divide by a thousand each.
  layout.Shift -= GroupSize * pendingCommas;
  return layout;
}

std::string Render(Decimal number, const Layout& layout, const Culture& culture, bool showSign) {
  number.Shift(layout.Shift);
  number.Round(layout.MaxDecimals);

  std::string digits = number.Whole(layout.MinWhole);
  for (auto at = std::ssize(digits) - GroupSize; layout.Grouped && at > 0; at -= GroupSize) {
    digits.insert(static_cast<std::size_t>(at), culture.GroupSeparator);
  }
  const std::string fraction = number.Fraction(layout.MinDecimals, layout.MaxDecimals);
  if (!fraction.empty()) digits.append(culture.DecimalSeparator).append(fraction);
  return fmt::format("{}{}{}{}", showSign && number.IsNegative() ? "-" : "", layout.Prefix,
                     layout.ShowsDigits ? digits : "", layout.Suffix);
}

std::string FormatDecimal(const Decimal& number, std::string_view pattern, const Culture& culture) {
  if (const auto layout = StandardLayout(pattern, number, culture)) return Render(number, *layout, culture, true);

  const std::vector<std::string> sections = Split(pattern, ';');
  std::size_t section = number.IsNegative() ? 1 : number.IsZero() ? 2 : 0;
  if (section >= sections.size() || sections[section].empty()) section = 0;
  return Render(number, CustomLayout(sections[section]), culture, section == 0);
}

std::string FormatValue(const std::string& text, std::string_view, const Culture&) {
  return text;
}

std::string FormatValue(Instant time, std::string_view pattern, const Culture& culture) {
  return FormatDate(time, pattern, culture);
}

std::string FormatValue(std::int64_t number, std::string_view pattern, const Culture& culture) {
  if (pattern.starts_with('X') || pattern.starts_with('x')) {
    const int width = std::clamp(ParseInt(pattern.substr(1)).value_or(1), 1, MaxPrecision);
    const std::string digits = fmt::format("{:0{}x}", static_cast<std::uint64_t>(number), width);
    return pattern.starts_with('X') ? ToUpper(digits) : digits;
  }
  return FormatDecimal(Decimal(std::to_string(number)), pattern, culture);
}

std::string FormatValue(std::floating_point auto number, std::string_view pattern, const Culture& culture) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
  return FormatDecimal(Decimal(fmt::format("{}", number)), pattern, culture);
}

/// `item` is the text between the braces.
std::optional<std::string> FormatItem(std::string_view item, std::span<const FormatArgument> arguments,
                                      const Culture& culture) {
  const std::size_t colon = item.find(':');
  const std::vector<std::string> head = Split(item.substr(0, colon), ',');
  const auto index = ParseInt(head.front());
  const auto width = head.size() > 1 ? ParseInt(head.back()) : 0;
  if (!index || *index < 0 || *index >= std::ssize(arguments) || !width) return std::nullopt;

  const std::string text =
      arguments[static_cast<std::size_t>(*index)].ToText(colon == None ? "" : item.substr(colon + 1), culture);
  const auto wanted = static_cast<std::size_t>(std::abs(std::clamp(*width, -MaxWidth, MaxWidth)));
  const std::string padding(wanted - std::min(wanted, CodePointCount(text)), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArgument::ToText(std::string_view pattern, const Culture& culture) const {
  return std::visit([&](const auto& value) { return FormatValue(value, pattern, culture); }, _value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments, const Culture& culture) {
  std::string text;
  while (!format.empty()) {
    const std::size_t close = format.starts_with('{') ? format.find('}') : None;
    if (format.starts_with("{{") || format.starts_with("}}")) {
      text += format.front();
      format.remove_prefix(2);
    } else if (const auto item =
                   close == None ? std::nullopt : FormatItem(format.substr(1, close - 1), arguments, culture)) {
      text += *item;
      format.remove_prefix(close + 1);
    } else {
      text += format.front();
      format.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace corvane
