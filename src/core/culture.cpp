/*
 * Holds the constant tables of separators, date patterns and names, and picks one by language
 * code. The tables live as long as the program, so the returned references can be kept.
 */
#include "core/culture.h"

namespace corvane {
namespace {

constexpr Culture InvariantCulture{
    .DecimalSeparator = ".",
    .GroupSeparator = ",",
    .PercentSuffix = " %",
    .ShortDatePattern = "MM/dd/yyyy",
    .LongDatePattern = "dddd, dd MMMM yyyy",
    .MonthNames = {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
                   "November", "December"},
    .DayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
};

// Must follow InvariantCulture, whose names it copies at compile time.
constexpr Culture English{
    .DecimalSeparator = ".",
    .GroupSeparator = ",",
    .PercentSuffix = "%",
    // The game's English is British: the day comes before the month.
    .ShortDatePattern = "dd/MM/yyyy",
    .LongDatePattern = "dddd d MMMM yyyy",
    .MonthNames = InvariantCulture.MonthNames,
    .DayNames = InvariantCulture.DayNames,
};

constexpr Culture German{
    .DecimalSeparator = ",",
    .GroupSeparator = ".",
    .PercentSuffix = " %",
    .ShortDatePattern = "dd.MM.yyyy",
    .LongDatePattern = "dddd, d. MMMM yyyy",
    .MonthNames = {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
                   "November", "Dezember"},
    .DayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
};

}  // namespace

const Culture& Culture::Invariant() {
  return InvariantCulture;
}

const Culture& Culture::ForLanguage(std::string_view code) {
  // Keeps what precedes the region: "en-GB" and "en_GB" both give "en", and "de" stays whole. The
  // comparison is case-sensitive, so "DE" gets the invariant culture.
  const std::string_view language = code.substr(0, code.find_first_of("-_"));
  return language == "en" ? English : language == "de" ? German : InvariantCulture;
}

}  // namespace corvane
