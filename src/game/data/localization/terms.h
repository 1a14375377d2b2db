// The vocabulary of the terms in assets/terms. A fixed key is written where it is used: "Errors/challengeSelf".
#pragma once

#include <string>
#include <string_view>

namespace corvane::data {

namespace ScriptLocalization {
/// The text of a term that must exist, with its parameters left as they are. `engine::Localize` fills them in.
std::string Get(std::string_view key);
}  // namespace ScriptLocalization

/// Key prefixes, and patterns for `Format`: `Format(Categories::QuestLineTitle, id)`.
namespace Categories {
// An entry without a placeholder is a prefix: `Translate` in localization_extension.cpp passes it
// to `ILocalizationController::GetTerm` together with an identifier.
inline constexpr const char* Tooltips = "Tooltips";
inline constexpr const char* LoadingPanelTips = "Tooltips/Tips";
// Combined with an item's `NameID`, whereas `ItemDescription` goes with its `DescriptionID`; the
// two numbers need not agree.
inline constexpr const char* ItemName = "Equipment/Name";
inline constexpr const char* ItemTag = "Equipment/Tag";
inline constexpr const char* ItemDescription = "Equipment/Desc";
inline constexpr const char* Interface = "Interface";
inline constexpr const char* Label = "Interface/Label";
// The key lies under "Common", not under "Tooltips" as the constant's name suggests.
inline constexpr const char* TooltipsButtons = "Common/Button";
// `BindStat` looks up the same stat here and under `StatsDescription`, so a new stat needs a text
// in both; a missing one shows as blank.
inline constexpr const char* StatsName = "Common/Stat/Name";
inline constexpr const char* StatsDescription = "Common/Stat/Desc";
inline constexpr const char* StatsTooltip = "Tooltips/Stat";
// The mission patterns say "Tasks" in their keys, so that is the word to search the terms for.
// `Format(Categories::MissionTitle, 12)` gives "Tasks/12/Title".
inline constexpr const char* MissionTitle = "Tasks/{0}/Title";
inline constexpr const char* MissionDescription = "Tasks/{0}/Desc";
inline constexpr const char* MissionDescriptionShort = "Tasks/{0}/Desc_Short";
// The identifier stands in the middle, so this cannot serve as a prefix: type 3 has its name at
// "Common/TaskType/3/Name".
inline constexpr const char* MissionTypeName = "Common/TaskType/{0}/Name";
inline constexpr const char* MissionTypeDesc = "Common/TaskType/{0}/Desc";
// The challenge patterns differ only in their last segment, so the texts of challenge 5 lie
// together under "Challenges/5/".
inline constexpr const char* ChallengeTitle = "Challenges/{0}/Title";
inline constexpr const char* ChallengeDescription = "Challenges/{0}/Desc";
inline constexpr const char* ChallengeDescriptionShort = "Challenges/{0}/Desc_Short";
// Takes the challenge's identifier alone; there is no place in the pattern for the number of a
// stage.
inline constexpr const char* ChallengeStageHeadline = "Challenges/{0}/Stage";
inline constexpr const char* ChallengeStageSubline = "Challenges/{0}/Stage_Subline";
inline constexpr const char* ChallengeStageReq = "Challenges/{0}/Requirements";
inline constexpr const char* ChallengeSubline = "Challenges/{0}/Subline";
inline constexpr const char* QuestLineTitle = "Quests/QuestLine/{0}/Title";
inline constexpr const char* QuestLineDescription = "Quests/QuestLine/{0}/Description";
inline constexpr const char* QuestLineImageUrl = "Quests/QuestLine/{0}/ImageUrl";
inline constexpr const char* QuestImageUrl = "Quests/Quest/{0}/ImageUrl";
inline constexpr const char* QuestLineTag = "Quests/Tag/{0}";
inline constexpr const char* QuestDescription = "Quests/Quest/{0}/Description";
// Needs four arguments in a fixed order, joined by '#': 1, 2, 3 and 4 give
// "Quests/QuestLine/1#2#3#4". The '#' keeps these keys apart from a line's title or description,
// where a slash follows the identifier.
inline constexpr const char* QuestDialogue = "Quests/QuestLine/{0}#{1}#{2}#{3}";
inline constexpr const char* QuestOutroDialogue = "Quests/QuestLineOutro/{0}#{1}#{2}#{3}";
// Ends in "Descr", unlike the "Desc" and "Description" of its neighbours; the key has to match the
// terms letter by letter.
inline constexpr const char* QuestRestrictionDescription = "Quests/Restriction/{0}/Descr";
// Takes the category's number as text. It fills ITEM_CATEGORY both for whole items and in
// `BindItemCategory`.
inline constexpr const char* CategoryName = "Common/Category/Name";
inline constexpr const char* CategoryDescription = "Common/Category/Desc";
inline constexpr const char* Error = "Errors";
// Ends in a slash, as do `HelpHeadline`, `FTUE` and `DaysOfWeek`, so an identifier can be appended
// directly. The other prefixes have none and need a separator.
inline constexpr const char* HelpMessage = "Help/Message/";
inline constexpr const char* HelpHeadline = "Help/Headline/";
inline constexpr const char* FTUE = "Help/FTUE/";
inline constexpr const char* Message = "Notices";
// `BindAttack` uses one number for this and for `AttackDesc`, so each attack needs both texts.
inline constexpr const char* AttackName = "Battle/Attack/Name";
inline constexpr const char* AttackDesc = "Battle/Attack/Desc";
inline constexpr const char* AttackType = "Battle/Attack/Type";
inline constexpr const char* SourceNames = "Packages/SourceEvent/Name";
inline constexpr const char* SourceDesc = "Packages/SourceEvent/Desc";
inline constexpr const char* SourceInfo = "Packages/SourceEvent/Info";
inline constexpr const char* SalaryRank = "Packages/SalaryRank";
inline constexpr const char* ShopProduct = "Shop/Product";
// A root of its own, not a branch of "Shop" as `ShopProduct` is.
inline constexpr const char* ShopOffer = "ShopOffers";
inline constexpr const char* Products = "Products";
inline constexpr const char* Dialogue = "Dialogue";
inline constexpr const char* Quests = "Quests";
inline constexpr const char* News = "News";
inline constexpr const char* DaysOfWeek = "Parameter/";
}  // namespace Categories

/// The names of the parameters that texts carry, as in "{[AMOUNT]}".
namespace Tags {
inline constexpr const char* USER_ID = "USER_ID";
inline constexpr const char* COUNTRY = "COUNTRY";
// `BindState` fills this with the key of a term, not with a finished word.
inline constexpr const char* STATE = "STATE";
inline constexpr const char* PLAYER = "PLAYER";
inline constexpr const char* PLAYER_NAME = "PLAYER_NAME";
inline constexpr const char* PLAYER_LEVEL = "PLAYER_LEVEL";
inline constexpr const char* PLAYER_EMAIL = "PLAYER_EMAIL";
inline constexpr const char* PLAYER_INSTANCE = "PLAYER_INSTANCE";
inline constexpr const char* PLAYER_RANK = "PLAYER_RANK";
inline constexpr const char* PLAYER_RANK_NAME = "PLAYER_RANK_NAME";
inline constexpr const char* PLAYER_TEAM_NAME = "PLAYER_TEAM_NAME";
inline constexpr const char* PLAYER_TEAM_NAME_SHORT = "PLAYER_TEAM_NAME_SHORT";
inline constexpr const char* PLAYER_BALANCE_PREMIUM = "PLAYER_BALANCE_PREMIUM";
inline constexpr const char* PLAYER_BALANCE_STANDARD = "PLAYER_BALANCE_STANDARD";
inline constexpr const char* PLAYER_VIP = "PLAYER_VIP";
inline constexpr const char* PLAYER_STAR_RATING = "PLAYER_STAR_RATING";
inline constexpr const char* CURRENCY_PREMIUM_ICON = "CURRENCY_PREMIUM_ICON";
inline constexpr const char* CURRENCY_STANDARD_ICON = "CURRENCY_STANDARD_ICON";
inline constexpr const char* CURRENCY_XP_ICON = "CURRENCY_XP_ICON";
inline constexpr const char* STAT_NAME = "STAT_NAME";
inline constexpr const char* STAT_DESCRIPTION = "STAT_DESCRIPTION";
inline constexpr const char* REWARD_XP = "REWARD_XP";
// Filled from the sparks of a balance, and REWARD_STANDARD from its credits.
inline constexpr const char* REWARD_PREMIUM = "REWARD_PREMIUM";
inline constexpr const char* REWARD_STANDARD = "REWARD_STANDARD";
inline constexpr const char* ITEM_NAME = "ITEM_NAME";
inline constexpr const char* ITEM_DESCRIPTION = "ITEM_DESCRIPTION";
inline constexpr const char* ITEM_CATEGORY = "ITEM_CATEGORY";
// Holds either digits or a run of ":star:" emotes, depending on the `emoteStars` argument of the
// item binders.
inline constexpr const char* ITEM_STAR_RATING = "ITEM_STAR_RATING";
inline constexpr const char* ATTACK_NAME = "ATTACK_NAME";
inline constexpr const char* ATTACK_DESCRIPTION = "ATTACK_DESCRIPTION";
// localization_helper.cpp spells this placeholder out as "{[AMOUNT]}" instead of using the
// constant, so a new name has to be entered there too.
inline constexpr const char* AMOUNT = "AMOUNT";
// `FormatShardFraction` likewise writes this one and AMOUNT_DENOMINATOR out in full.
inline constexpr const char* AMOUNT_NOMINATOR = "AMOUNT_NOMINATOR";
inline constexpr const char* AMOUNT_DENOMINATOR = "AMOUNT_DENOMINATOR";
inline constexpr const char* WINNER = "WINNER";
inline constexpr const char* LOSER = "LOSER";
inline constexpr const char* SQUAD_NAME = "SQUAD_NAME";
inline constexpr const char* TIMER = "TIMER";
inline constexpr const char* DATE_SHORT = "DATE_SHORT";
inline constexpr const char* DAY = "DAY";
inline constexpr const char* DATE = "DATE";
inline constexpr const char* TIME_UNIT = "TIME_UNIT";
inline constexpr const char* DATE_LONG = "DATE_LONG";
inline constexpr const char* NAME = "NAME";
inline constexpr const char* STRING = "STRING";
inline constexpr const char* EMPTY = "EMPTY";
inline constexpr const char* SEGMENT = "SEGMENT";
inline constexpr const char* PROGRESS = "PROGRESS";
inline constexpr const char* TOTAL = "TOTAL";
inline constexpr const char* EMOTE = "EMOTE";
inline constexpr const char* VALUE = "VALUE";
}  // namespace Tags

}  // namespace corvane::data
