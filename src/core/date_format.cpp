/*
 * Writes instants as text from patterns of repeated letters, and reads them back. FormatDate
 * expands a one-letter standard format, splits the time into DateParts and writes the pattern run
 * by run. Parsing goes the other way: TakePattern fills DateParts from the text, and Compose
 * checks them and builds the instant. Times are handled in UTC; only ParseIsoDate takes an offset
 * into account.
 */
#include "core/date_format.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text.h"

namespace corvane {
namespace {

using namespace std::chrono;

constexpr std::size_t AbbreviationLength = 3;
constexpr std::size_t FractionDigits = 3;

struct DateParts {
  int Year = 1970;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Millisecond = 0;
  /// From Sunday. Not read by `Compose`.
  std::size_t Weekday = 0;
};

DateParts Decompose(Instant time) {
  // Floor rather than truncation keeps the time of day positive before 1970: one millisecond
  // before the epoch is 23:59:59.999 on 31 December 1969.
  const sys_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()}),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count()),
          static_cast<int>(clock.subseconds().count()),
          weekday(midnight).c_encoding()};
}

std::optional<Instant> Compose(const DateParts& parts) {
  const year_month_day date = year(parts.Year) / parts.Month / parts.Day;
  // Rejects dates such as 30 February, and a second of 60. Negative values need no check because
  // TakeDigits accepts no sign.
  if (!date.ok() || parts.Hour > 23 || parts.Minute > 59 || parts.Second > 59) return std::nullopt;
  return sys_days(date) + hours(parts.Hour) + minutes(parts.Minute) + seconds(parts.Second) +
         milliseconds(parts.Millisecond);
}

std::string ExpandStandardFormat(std::string_view pattern, const Culture& culture) {
  if (pattern.size() > 1) return std::string(pattern);
  switch (pattern.empty() ? 'G' : pattern.front()) {
    case 'd': return std::string(culture.ShortDatePattern);
    case 'D': return std::string(culture.LongDatePattern);
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'g': return fmt::format("{} HH:mm", culture.ShortDatePattern);
    case 'G': return fmt::format("{} HH:mm:ss", culture.ShortDatePattern);
    case 'r':
    // GMT is quoted because its M would otherwise be written as the month.
    case 'R': return "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    case 's': return "yyyy-MM-ddTHH:mm:ss";
    case 'o':
    case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffZ";
    // Any other single letter is a custom pattern: "H" gives the hour.
    default: return std::string(pattern);
  }
}

std::size_t RunLength(std::string_view pattern) {
  // `pattern` must not be empty. The minimum covers a run that reaches the end, where the search
  // returns npos.
  return std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
}

std::string FormatRun(char letter, std::size_t count, const DateParts& parts, const Culture& culture) {
  // Pads to `count` digits but never cuts: 5 with "mm" gives "05", and 12 with "H" gives "12".
  const auto number = [count](int value) { return fmt::format("{:0{}}", value, count); };
  const auto nameOrNumber = [&](std::string_view name, int value) {
    if (count < AbbreviationLength) return number(value);
    // For May, "M" gives 5, "MM" 05, "MMM" and "MMMM" the name. The cut does not count bytes, as
    // "März" would then shrink to "Mä" in UTF-8.
    return count == AbbreviationLength ? TruncateUtf16(name, AbbreviationLength) : std::string(name);
  };
  switch (letter) {
    case 'y': return number(count <= 2 ? parts.Year % 100 : parts.Year);
    case 'M': return nameOrNumber(culture.MonthNames.at(static_cast<std::size_t>(parts.Month - 1)), parts.Month);
    case 'd': return nameOrNumber(culture.DayNames.at(parts.Weekday), parts.Day);
    case 'H': return number(parts.Hour);
    // Maps 0 and 12 to 12, and 13 to 1: (13 + 11) % 12 + 1.
    case 'h': return number((parts.Hour + 11) % 12 + 1);
    case 'm': return number(parts.Minute);
    case 's': return number(parts.Second);
    // Cuts without rounding: 45 ms becomes "0450000", so "ff" gives "04". More than seven letters
    // still give seven digits.
    case 'f': return fmt::format("{:03}0000", parts.Millisecond).substr(0, count);
    case 't': return std::string(parts.Hour < 12 ? "AM" : "PM").substr(0, count);
    default: return std::string(count, letter);
  }
}

bool TakeDigits(std::string_view& text, std::size_t count, int& value) {
  // Needs exactly `count` digits, so "5" does not match "dd". On failure neither argument changes.
  const std::string_view digits = text.substr(0, count);
  if (digits.size() != count || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  value = ParseInt(digits).value_or(0);
  text.remove_prefix(count);
  return true;
}

bool Take(std::string_view& text, std::string_view literal) {
  if (!text.starts_with(literal)) return false;
  text.remove_prefix(literal.size());
  return true;
}

int* PartOf(char letter, DateParts& parts) {
  switch (letter) {
    case 'y': return &parts.Year;
    case 'M': return &parts.Month;
    case 'd': return &parts.Day;
    case 'H': return &parts.Hour;
    case 'm': return &parts.Minute;
    case 's': return &parts.Second;
    // Other characters are matched as literal text, quotes included.
    default: return nullptr;
  }
}

/// Consumes the start of `text` if it matches, and nothing otherwise.
bool TakePattern(std::string_view& text, std::string_view pattern, DateParts& parts) {
  // Only `text` is protected by this copy; `parts` keeps the fields read before a mismatch.
  std::string_view rest = text;
  while (!pattern.empty()) {
    const std::size_t count = RunLength(pattern);
    int* part = PartOf(pattern.front(), parts);
    if (!(part ? TakeDigits(rest, count, *part) : Take(rest, pattern.substr(0, count)))) return false;
    pattern.remove_prefix(count);
  }
  text = rest;
  return true;
}

int TakeFraction(std::string_view& text) {
  std::string digits(text.substr(0, text.find_first_not_of("0123456789")));
  text.remove_prefix(digits.size());
  // Pads or cuts to milliseconds: "5" becomes 500, and "1234567" becomes 123.
  digits.resize(FractionDigits, '0');
  return ParseInt(digits).value_or(0);
}

std::optional<minutes> ParseZone(std::string_view text) {
  if (text.empty() || text == "Z") return minutes(0);
  const bool behind = Take(text, "-");
  if (!behind && !Take(text, "+")) return std::nullopt;
  DateParts zone;
  const bool matched =
      TakePattern(text, "HH:mm", zone) || TakePattern(text, "HHmm", zone) || TakePattern(text, "HH", zone);
  if (!matched || !text.empty()) return std::nullopt;
  return (hours(zone.Hour) + minutes(zone.Minute)) * (behind ? -1 : 1);
}

}  // namespace

std::string FormatDate(Instant time, std::string_view pattern, const Culture& culture) {
  // This format is always written with English names, whatever the culture.
  const Culture& names = pattern == "r" || pattern == "R" ? Culture::Invariant() : culture;
  const std::string expanded = ExpandStandardFormat(pattern, culture);
  const DateParts parts = Decompose(time);

  std::string text;
  for (std::string_view rest = expanded; !rest.empty();) {
    const char letter = rest.front();
    std::size_t length = 0;
    if (letter == '\'' || letter == '"') {
      // For "'at' HH", end is 3, the text is "at" and four characters are used up. Without a
      // closing quote, the rest of the pattern is literal.
      const std::size_t end = std::min(rest.find(letter, 1), rest.size());
      text += rest.substr(1, end - 1);
      length = end + 1;
    } else if (letter == '\\') {
      text += rest.substr(1, 1);
      length = 2;
    } else {
      length = RunLength(rest);
      text += FormatRun(letter, length, parts, names);
    }
    rest.remove_prefix(std::min(length, rest.size()));
  }
  return text;
}

std::optional<Instant> ParseDate(std::string_view text, std::string_view pattern) {
  DateParts parts;
  // The whole text must match. The pattern is not expanded, and parts it lacks keep their
  // defaults: "09:30" read by "HH:mm" falls on 1 January 1970.
  return TakePattern(text, pattern, parts) && text.empty() ? Compose(parts) : std::nullopt;
}

std::string FormatIsoDate(Instant time) {
  std::string text = FormatDate(time, "yyyy-MM-ddTHH:mm:ss.fff");
  // The full stop halts the stripping, so "12:00:00.000" becomes "12:00:00." and keeps the zeros
  // of its seconds.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text + 'Z';
}

std::optional<Instant> ParseIsoDate(std::string_view text) {
  DateParts parts;
  if (!TakePattern(text, "yyyy-MM-dd", parts)) return std::nullopt;
  const bool hasTime = TakePattern(text, "THH:mm", parts) || TakePattern(text, " HH:mm", parts);
  // A fraction is read only after seconds. Whatever is left unread must pass as a zone, or the
  // parse fails.
  if (hasTime && TakePattern(text, ":ss", parts) && Take(text, ".")) parts.Millisecond = TakeFraction(text);

  const auto zone = ParseZone(text);
  const auto time = Compose(parts);
  // Subtracting the offset gives UTC: 01:00+02:00 is 23:00 on the day before.
  return zone && time ? std::optional(*time - *zone) : std::nullopt;
}

}  // namespace corvane
