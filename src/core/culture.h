#pragma once

#include <array>
#include <string_view>

namespace corvane {

/// How a language writes numbers and dates.
struct Culture {
  /// For text that programs read, and the default everywhere: "1,234.5", "04/05/2031".
  static const Culture& Invariant();
  /// By language code ("de", "en-GB"); the invariant culture for a language that has none here.
  static const Culture& ForLanguage(std::string_view code);

  std::string_view DecimalSeparator;
  std::string_view GroupSeparator;
  std::string_view PercentSuffix;
  std::string_view ShortDatePattern;
  std::string_view LongDatePattern;
  std::array<std::string_view, 12> MonthNames;
  /// From Sunday.
  std::array<std::string_view, 7> DayNames;
};

}  // namespace corvane
