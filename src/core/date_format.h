// Dates as text. A pattern is a standard format of one letter, or is spelt out:
//
//   d short date   D long date   t short time   T long time   g, G short date with either time
//   r RFC 1123     s sortable    o round trip
//   yyyy yy  MMMM MMM MM M  dddd ddd dd d  HH H hh h  mm m  ss s  f to fffffff  tt  'literal text'  \c
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/culture.h"

namespace corvane {

/// Shows the time as it is given: add the zone's offset first for a local time.
std::string FormatDate(Instant time, std::string_view pattern, const Culture& culture = Culture::Invariant());

/// Reads text that matches a spelt-out pattern of numbers (yyyy MM dd HH mm ss) exactly.
std::optional<Instant> ParseDate(std::string_view text, std::string_view pattern);

/// "2031-04-05T06:07:08.9Z", without a fraction that is zero.
std::string FormatIsoDate(Instant time);
/// ISO 8601: a date, optionally a time (seconds and their fraction optional), optionally a zone. UTC without one.
std::optional<Instant> ParseIsoDate(std::string_view text);

}  // namespace corvane
