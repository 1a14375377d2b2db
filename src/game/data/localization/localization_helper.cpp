/*
 * Formats numbers, dates and short labels for the current language out of one shared `Cache`.
 * Callers reach it through `Cached`, which refreshes it first if the engine's language has
 * changed, while `UpdateCachedLocalization` refreshes it regardless. Labels are read on first use
 * by `Text` and dropped at each refresh. Large numbers travel as strings of digits through
 * `Shorten`, which cuts them and appends the text chosen by `AbbreviationFor`.
 */
#include "game/data/localization/localization_helper.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/date_format.h"
#include "core/format.h"
#include "core/statics.h"
#include "core/text.h"
#include "core/time.h"
#include "engine/text/localization.h"
#include "game/data/localization/terms.h"

namespace corvane::data::LocalizationHelper {
namespace {

constexpr std::size_t GroupDigits = 3;
// Counts digits: 999999 is still written in full, and 1000000 is the first to be shortened.
constexpr std::size_t LongestPlainCurrency = 6;
// Counts the digits on both sides of the separator: 123456789 becomes "123.45M".
constexpr std::size_t CurrencyFigures = 5;
constexpr std::size_t StatFigures = 3;

struct Cache {
  Cache() { Refresh(); }

  // The separators must be settled before `Numbers` is pointed at them. Clearing `Texts` ends the
  // life of every reference that `Text` has returned.
  void Refresh() {
    Language = engine::Localization::Get().Language();
    Texts.clear();
    // A blank separator would run the digits together, so the former one stays.
    if (auto text = ScriptLocalization::Get("Parameter/NumberSeparatorDecimal"); !IsBlank(text)) Decimal = text;
    if (auto text = ScriptLocalization::Get("Parameter/NumberSeparatorThousands"); !IsBlank(text)) Thousands = text;
    Numbers = Culture::ForLanguage(engine::Localization::Get().LanguageCode());
    // `Numbers` has just been replaced, and assigning to a string may move its characters, so both
    // views are set anew at each refresh.
    Numbers.DecimalSeparator = Decimal;
    Numbers.GroupSeparator = Thousands;
  }

  std::string Language;
  std::string Decimal = ".";
  std::string Thousands = ",";
  /// It views the two separators above.
  Culture Numbers;
  // The keys only view the terms' names, so `Text` must be given string literals or other strings
  // that outlive the cache.
  std::map<std::string_view, std::string> Texts;
};

Static<Cache> cache;

/// A widget may hear of a new language before the localization controller does.
Cache& Cached() {
  if (cache->Language != engine::Localization::Get().Language()) cache->Refresh();
  return *cache;
}

// The reference holds until the next refresh; adding further entries to the map does not disturb
// it. A term without a text is remembered as empty until then.
const std::string& Text(const char* term) {
  const auto [entry, isNew] = Cached().Texts.try_emplace(term);
  if (isNew) entry->second = ScriptLocalization::Get(term);
  return entry->second;
}

// An absent amount removes the placeholder and leaves the rest of the label standing.
std::string WithAmount(const char* term, std::optional<std::int64_t> amount) {
  return ReplaceAll(Text(term), "{[AMOUNT]}", amount ? std::to_string(*amount) : "");
}

std::string AbbreviationFor(std::size_t digits) {
  // 4 to 6 digits give case 1, 7 to 9 case 2 and 10 to 12 case 3.
  switch ((digits - 1) / GroupDigits) {
    case 1: return Text("Parameter/ThousandAbbreviation");
    case 2: return Text("Parameter/MillionAbbreviation");
    case 3: return Text("Parameter/BillionAbbreviation");
    default: return "";
  }
}

/// Shortens "12345678" (and then "90" for a fraction) to its first group, and as many further digits as make `figures`.
std::string Shorten(std::string_view whole, std::string_view fraction, std::size_t figures, bool keepsFullGroup) {
  // The first group has one to three digits: 8 digits give 7 % 3 + 1 = 2, so "12345678" starts
  // with "12". `whole` must not be empty, or the unsigned subtraction wraps.
  const std::size_t leading = (whole.size() - 1) % GroupDigits + 1;
  // `figures` must be at least `leading`, which can be 3, or this subtraction wraps as well.
  std::string rest = std::string(whole.substr(leading)).append(fraction).substr(0, figures - leading);
  // For 1234567 and five figures, `rest` is "2345" and is cut to "234", which gives "1.234M".
  if (keepsFullGroup && rest.size() > GroupDigits) {
    rest.resize(GroupDigits);
  } else {
    // If `rest` is all zeros the search returns `npos`, and adding 1 wraps it to 0, so everything
    // is erased and no separator follows.
    rest.erase(rest.find_last_not_of('0') + 1);
  }
  std::string text(whole.substr(0, leading));
  if (!rest.empty()) text += Cached().Decimal + rest;
  return text + AbbreviationFor(whole.size());
}

}  // namespace

std::string FormatCurrencyNumber(std::int64_t number) {
  const std::string digits = std::to_string(number);
  // The minus sign would be counted as a digit, so negative numbers take the plain format whatever
  // their size.
  if (number < 0 || digits.size() <= LongestPlainCurrency) return FormatNumber(number, "#,0", CurrentCulture());
  // Behind a single digit the whole second group shows, zeros and all: "1.000M", but "12M".
  return Shorten(digits, "", CurrencyFigures, true);
}

std::string FormatStatsNumber(float number, bool isMod) {
  // Infinity and NaN have no digits to count, so they take this way out together with the
  // modifiers.
  if (isMod || !std::isfinite(number)) return FormatNumber(number, "P0", CurrentCulture());
  // The digits are counted after rounding, or 999.999 would be taken for a number of three.
  const auto parts = Split(FormatNumber(std::abs(number), "0.00"), '.');
  // 999.999 arrives as "1000" and "00"; three figures leave "1" and "00", and trimming the zeros
  // gives "1K". The sign is put back here because the digits were taken from the absolute value.
  return (number < 0 ? "-" : "") + Shorten(parts.front(), parts.back(), StatFigures, false);
}

std::string FormatShardFraction(int available, int required) {
  const std::string text =
      ReplaceAll(Text("Interface/Equipment/ShardCount"), "{[AMOUNT_NOMINATOR]}", std::to_string(available));
  return ReplaceAll(text, "{[AMOUNT_DENOMINATOR]}", std::to_string(required));
}

std::string FormatMaxedShards(int shards) {
  return WithAmount("Interface/Equipment/UpgradeMax", shards);
}

std::string FormatXAmount(std::int64_t amount) {
  return WithAmount("Interface/Calendar/xAmount", amount);
}

std::string FormatLevel(std::optional<int> level) {
  return WithAmount("Interface/Leveling/levelNumber", level);
}

std::string GetRoundNumberLocalized(std::optional<int> round) {
  return WithAmount("Interface/Battle/round", round);
}

std::string GetEndsInLocalized() {
  return Text("Interface/Shop/ActiveToday");
}

std::string GetStartsInLocalized() {
  return Text("Interface/Shop/StartsLabel");
}

std::string GetLimitedLocalized() {
  return Text("Interface/Shop/limited");
}

std::string GetRefillLocalized() {
  return Text("Interface/Shop/RefillLabel");
}

std::string GetBestValueLocalized() {
  return Text("new_products/value_tag/best");
}

std::string GetPopularLocalized() {
  return Text("new_products/value_tag/popular");
}

std::string GetFreeLocalized() {
  return Text("Interface/Shop/FreePurchase");
}

// Refers into the cache, so a later refresh changes the culture under whoever still holds the
// reference.
const Culture& CurrentCulture() {
  return Cached().Numbers;
}

// The offset is asked for `time` itself and not for now, so a date on the other side of a clock
// change gets the offset of its own day.
std::string FormatLocalDate(Instant time, std::string_view pattern) {
  return FormatDate(time + Time::GetClock().UtcOffset(time), pattern, CurrentCulture());
}

// Refreshes without comparing languages, since terms can change while the language stays the same,
// which `Cached` would not notice.
void UpdateCachedLocalization() {
  cache->Refresh();
}

std::string GetLocalized(items::Currencies currency) {
  if (currency == items::Currencies::Credits) return engine::Localize("Common/StandardCurrency");
  if (currency == items::Currencies::Sparks) return engine::Localize("Common/PremiumCurrency");
  return {};
}

}  // namespace corvane::data::LocalizationHelper
