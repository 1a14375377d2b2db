// Binders: each sets parameters of a localized text, which shows them at once, and returns the text.
//
//   BindCount(BindGSItem(*_title, item, true), 3);
//
// What a player wrote (BindName, BindSquadName, BindWinner, BindLoser) is shown literally. The values of BindString
// and BindValues are markup, or the key of a term: pass a player's text through `engine::Verbatim` first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "engine/text/localized_text.h"
#include "game/backend/backend_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/items_fwd.h"

namespace corvane::data {

/// AMOUNT
engine::LocalizedText& BindCount(engine::LocalizedText& localize, std::optional<std::int64_t> count);
/// ITEM_NAME, ITEM_DESCRIPTION, ITEM_CATEGORY and ITEM_STAR_RATING. Star emotes need an `AttachEmojiProcessor`.
engine::LocalizedText& BindGSItem(engine::LocalizedText& localize, const items::GSItem& item, bool emoteStars = false);
/// ITEM_CATEGORY
engine::LocalizedText& BindItemCategory(engine::LocalizedText& localize, int itemCategory);
/// STAT_NAME and STAT_DESCRIPTION
engine::LocalizedText& BindStat(engine::LocalizedText& localize, std::string_view stat);
/// STATE
engine::LocalizedText& BindState(engine::LocalizedText& localize, bool state);
/// NAME
engine::LocalizedText& BindName(engine::LocalizedText& localize, std::string_view text);
/// AMOUNT_NOMINATOR and AMOUNT_DENOMINATOR
engine::LocalizedText& BindFraction(engine::LocalizedText& localize, int nominator, int denominator);
engine::LocalizedText& BindString(engine::LocalizedText& localize, std::string_view key, std::string value);
engine::LocalizedText& BindValues(engine::LocalizedText& localize, const engine::TermParameters& values);
/// ATTACK_NAME and ATTACK_DESCRIPTION
engine::LocalizedText& BindAttack(engine::LocalizedText& localize, int identifier);
/// REWARD_XP, REWARD_STANDARD and REWARD_PREMIUM
engine::LocalizedText& BindRewards(engine::LocalizedText& localize, const backend::GSBalance& balance);
/// SQUAD_NAME
engine::LocalizedText& BindSquadName(engine::LocalizedText& localize, const guards::Squad& squad);
/// DATE_LONG gets the short form of the date and DATE_SHORT the long one: the texts are written that way.
engine::LocalizedText& BindDate(engine::LocalizedText& localize, Instant time);
engine::LocalizedText& BindWinner(engine::LocalizedText& localize, std::string_view winner);
engine::LocalizedText& BindLoser(engine::LocalizedText& localize, std::string_view loser);

// The same for a text that is translated already.
std::string BindLocalizedValues(std::string_view input, std::string key, std::string value);
std::string BindLocalizedValues(std::string_view input, const engine::TermParameters& parameters);
std::string BindGSItem(const items::GSItem& item, std::string_view text, bool emoteStars = false);
std::string LocalizeGSItem(const items::GSItem& item, std::string_view term, bool emoteStars = false);

}  // namespace corvane::data
