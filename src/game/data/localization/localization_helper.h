#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/culture.h"
#include "game/items/model/currencies.h"

/// Numbers and short labels in the current language. What they need of the terms is cached, and follows the language.
namespace corvane::data::LocalizationHelper {

/// "999,999", "1.234M", "12.3B": cut, never rounded up.
std::string FormatCurrencyNumber(std::int64_t number);
/// The name of credits or sparks; empty for any other currency.
std::string GetLocalized(items::Currencies currency);
/// "12.5", "1.23K"; a modifier as a percentage: 0.25 is "25%".
std::string FormatStatsNumber(float number, bool isMod = false);

std::string FormatShardFraction(int available, int required);
std::string FormatMaxedShards(int shards);
std::string FormatXAmount(std::int64_t amount);
std::string FormatLevel(std::optional<int> level);
std::string GetRoundNumberLocalized(std::optional<int> round);

std::string GetEndsInLocalized();
std::string GetStartsInLocalized();
std::string GetLimitedLocalized();
std::string GetRefillLocalized();
std::string GetBestValueLocalized();
std::string GetPopularLocalized();
std::string GetFreeLocalized();

/// The current language's separators and date names, for `Format` and `FormatNumber`.
const Culture& CurrentCulture();
/// A moment in the device's time zone and the current language; patterns as in core/date_format.h.
std::string FormatLocalDate(Instant time, std::string_view pattern);

/// Reads the terms again. The localization controller calls it whenever they change.
void UpdateCachedLocalization();

}  // namespace corvane::data::LocalizationHelper
