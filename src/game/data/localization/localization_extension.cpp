/*
 * Fills the named parameters of texts with values drawn from items, stats, attacks, rewards,
 * squads and dates. The binders for a `LocalizedText` end in its `SetParameter`, directly or
 * through `BindValues`, and hand back the same reference so that calls can be chained. The
 * overloads for plain strings go through `BindLocalizedValues` to the engine's `ApplyParameters`
 * instead. Both routes take an item's values from `ParametersOf`, so a new item parameter is added
 * there once.
 */
#include "game/data/localization/localization_extension.h"

#include <algorithm>

#include "engine/text/rich_text.h"
#include "game/backend/model/gs_balance.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/data/localization/localization_helper.h"
#include "game/data/localization/terms.h"
#include "game/guards/model/squad.h"
#include "game/items/model/gs_item.h"
#include "game/items/model/item_quality.h"

namespace corvane::data {
namespace {

using engine::LocalizedText;

// Absent and zero differ: no number gives an empty string, 0 gives "0". An `int` or an
// `optional<int>` converts on the way in, and an empty optional stays empty.
std::string TextOf(std::optional<std::int64_t> number) {
  return number ? std::to_string(*number) : "";
}

// A term without a translation yields an empty string, so the parameter is still set, only blank.
std::string Translate(std::string_view category, std::string_view identifier,
                      const engine::SceneObject* parent = nullptr) {
  return engine::Localization::Get()
      .Translate(ILocalizationController::GetTerm(identifier, category), parent)
      .value_or("");
}

// An absent rating counts as 1. The number of emotes is the numeric value of the converted
// quality, not the rating itself: a quality of value 3 gives ":star::star::star:", and one of 0
// gives an empty string.
std::string Stars(std::optional<int> rating) {
  const auto quality = items::ItemQualityConverter::ConvertStarRating(rating.value_or(1));
  std::string stars;
  for (int star = 0; star < static_cast<int>(quality); ++star) stars += ":star:";
  return stars;
}

// The caller decides how the rating looks, as digits or emotes, and passes the finished text. The
// name and the description are looked up by separate identifiers of the item.
engine::TermParameters ParametersOf(const items::GSItem& item, std::string starRating) {
  return {{Tags::ITEM_NAME, Translate(Categories::ItemName, item.NameID)},
          {Tags::ITEM_DESCRIPTION, Translate(Categories::ItemDescription, item.DescriptionID)},
          {Tags::ITEM_CATEGORY, Translate(Categories::CategoryName, TextOf(item.CategoryID))},
          {Tags::ITEM_STAR_RATING, std::move(starRating)}};
}

}  // namespace

LocalizedText& BindString(LocalizedText& localize, std::string_view key, std::string value) {
  return localize.SetParameter(key, std::move(value));
}

// Makes one `SetParameter` call per pair; an empty set leaves the text as it was.
LocalizedText& BindValues(LocalizedText& localize, const engine::TermParameters& values) {
  for (const auto& [key, value] : values) localize.SetParameter(key, value);
  return localize;
}

LocalizedText& BindCount(LocalizedText& localize, std::optional<std::int64_t> count) {
  return localize.SetParameter(Tags::AMOUNT, TextOf(count));
}

// Without emotes an absent rating is bound as an empty string; with them it counts as 1.
LocalizedText& BindGSItem(LocalizedText& localize, const items::GSItem& item, bool emoteStars) {
  return BindValues(localize, ParametersOf(item, emoteStars ? Stars(item.StarRating) : TextOf(item.StarRating)));
}

LocalizedText& BindItemCategory(LocalizedText& localize, int itemCategory) {
  return localize.SetParameter(Tags::ITEM_CATEGORY, Translate(Categories::CategoryName, TextOf(itemCategory)));
}

// The text's own node goes along as the parent of both lookups, which no other binder here does.
LocalizedText& BindStat(LocalizedText& localize, std::string_view stat) {
  return BindValues(localize,
                    {{Tags::STAT_NAME, Translate(Categories::StatsName, stat, &localize.Node())},
                     {Tags::STAT_DESCRIPTION, Translate(Categories::StatsDescription, stat, &localize.Node())}});
}

// The value is a term's key and not a finished word, so it must stay a key that exists in the
// terms.
LocalizedText& BindState(LocalizedText& localize, bool state) {
  return localize.SetParameter(Tags::STATE, state ? "Common/toggleEnabled" : "Common/toggleDisabled");
}

LocalizedText& BindName(LocalizedText& localize, std::string_view text) {
  return localize.SetParameter(Tags::NAME, engine::Verbatim(text));
}

// The two numbers are bound separately and never divided, so a denominator of 0 is simply shown as
// "0".
LocalizedText& BindFraction(LocalizedText& localize, int nominator, int denominator) {
  return BindValues(localize,
                    {{Tags::AMOUNT_NOMINATOR, TextOf(nominator)}, {Tags::AMOUNT_DENOMINATOR, TextOf(denominator)}});
}

// One number serves both lookups: attack 7 is "7" under `AttackName` and again under `AttackDesc`.
LocalizedText& BindAttack(LocalizedText& localize, int identifier) {
  return BindValues(localize, {{Tags::ATTACK_NAME, Translate(Categories::AttackName, TextOf(identifier))},
                               {Tags::ATTACK_DESCRIPTION, Translate(Categories::AttackDesc, TextOf(identifier))}});
}

// Credits are the standard currency and sparks the premium one, the same pairing as in
// `LocalizationHelper::GetLocalized`.
LocalizedText& BindRewards(LocalizedText& localize, const backend::GSBalance& balance) {
  return BindValues(localize, {{Tags::REWARD_XP, TextOf(balance.Experience())},
                               {Tags::REWARD_STANDARD, TextOf(balance.Credits())},
                               {Tags::REWARD_PREMIUM, TextOf(balance.Sparks())}});
}

LocalizedText& BindSquadName(LocalizedText& localize, const guards::Squad& squad) {
  return localize.SetParameter(Tags::SQUAD_NAME, engine::Verbatim(squad.Name));
}

LocalizedText& BindDate(LocalizedText& localize, Instant time) {
  return BindValues(localize, {{Tags::DATE_LONG, LocalizationHelper::FormatLocalDate(time, "d")},
                               {Tags::DATE_SHORT, LocalizationHelper::FormatLocalDate(time, "D")}});
}

LocalizedText& BindWinner(LocalizedText& localize, std::string_view winner) {
  return localize.SetParameter(Tags::WINNER, engine::Verbatim(winner));
}

LocalizedText& BindLoser(LocalizedText& localize, std::string_view loser) {
  return localize.SetParameter(Tags::LOSER, engine::Verbatim(loser));
}

std::string BindLocalizedValues(std::string_view input, std::string key, std::string value) {
  return BindLocalizedValues(input, {{std::move(key), std::move(value)}});
}

// The result is a plain string, so it does not follow a later change of language; the caller has
// to build it again.
std::string BindLocalizedValues(std::string_view input, const engine::TermParameters& parameters) {
  return engine::Localization::Get().ApplyParameters(input, parameters);
}

// Without emotes an absent rating becomes "1" here, where the binder for a `LocalizedText` leaves
// it empty.
std::string BindGSItem(const items::GSItem& item, std::string_view text, bool emoteStars) {
  return BindLocalizedValues(
      text, ParametersOf(item, emoteStars ? Stars(item.StarRating) : TextOf(item.StarRating.value_or(1))));
}

// `ScriptLocalization::Get` leaves the placeholders in the text, and `BindGSItem` then fills them.
std::string LocalizeGSItem(const items::GSItem& item, std::string_view term, bool emoteStars) {
  return BindGSItem(item, ScriptLocalization::Get(term), emoteStars);
}

}  // namespace corvane::data
