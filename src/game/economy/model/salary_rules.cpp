/*
 * Works out salary facts from the records alone: which table applies, which segment a rank falls
 * in, what it pays, and what the player can claim or has frozen. Only TrimAfterClaim changes its
 * input; the others return new values. PayOf feeds ToRewards, which turns a segment's pay into
 * displayable reward entries.
 */
#include "game/economy/model/salary_rules.h"

#include <algorithm>
#include <limits>

#include "core/log.h"

namespace corvane::economy {
namespace {

// All four units are in seconds.
constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int Week = 7 * Day;

bool IsFull(const Shared<Clip>& clip) {
  return clip && clip->IsFull();
}

template <class Kind>
void TakeFirst(std::optional<Kind>& part, const Shared<SalaryDetailsCollection>& document) {
  // The first document of a kind wins; later ones of the same kind are ignored.
  if (const auto typed = document.As<Kind>(); typed && !part) part = *typed;
}

}  // namespace

std::optional<SalaryDetailsResponsePayload> SalaryTableOf(std::span<const Shared<SalaryDetailsCollection>> documents,
                                                          std::string_view apiKey) {
  std::optional<SalaryDetailsResponsePayload> table;
  for (const auto& document : documents) {
    if (!document || document->ApiKey != apiKey) continue;
    // Created on the first match, so no table means that no document had the key, while a table
    // may still lack some kinds.
    if (!table) table.emplace();
    TakeFirst(table->FreezeCosts, document);
    TakeFirst(table->ClipDetails, document);
    TakeFirst(table->ClipDuration, document);
    TakeFirst(table->ClipSegments, document);
  }
  return table;
}

bool Contains(const Clipsegment& segment, int rank) {
  // Both ends count: a segment from 11 to 50 holds 11 and 50.
  return segment.From <= rank && rank <= segment.To;
}

std::optional<int> SegmentIndexOf(std::span<const Clipsegment> segments, int rank) {
  if (segments.empty()) return std::nullopt;
  auto found = std::ranges::find_if(segments, [rank](const Clipsegment& segment) { return Contains(segment, rank); });
  // A rank outside all segments falls to the one that starts at the highest number. With 1 to 10,
  // 11 to 50 and 51 to 100, rank 0 gives index 2.
  if (found == segments.end()) found = std::ranges::max_element(segments, {}, &Clipsegment::From);
  return static_cast<int>(found - segments.begin());
}

SalaryTotalRewards PayOf(const Clipsegment& segment) {
  SalaryTotalRewards pay{.Items = segment.ItemsData};
  pay.Balances.SetCredits(segment.Credits);
  pay.Balances.SetSparks(segment.Sparks);
  // Prestige is set only when the segment pays some, whereas credits and sparks are set even at 0.
  if (segment.Prestigepoints > 0) pay.Balances.SetPrestige(segment.Prestigepoints);
  return pay;
}

std::vector<Shared<items::Reward>> ToRewards(const SalaryTotalRewards& pay) {
  using backend::GSBalance;
  std::vector<Shared<items::Reward>> rewards;
  const auto addCurrency = [&](const char* key) {
    rewards.emplace_back(MakeShared<items::CurrencyReward>(key, static_cast<int>(pay.Balances.Amount(key))));
  };
  // Credits and sparks get an entry even at 0, so the list starts with the same two; prestige and
  // items follow only when present.
  addCurrency(GSBalance::CreditsKey);
  addCurrency(GSBalance::SparksKey);
  if (pay.Balances.Prestige() > 0) addCurrency(GSBalance::PrestigeKey);
  for (const items::ItemData& item : pay.Items) {
    // An item without an id is left out, and one without a count is taken as a single piece.
    if (item.Id) rewards.emplace_back(MakeShared<items::ItemReward>(*item.Id, item.Count.value_or(1)));
  }
  return rewards;
}

int CollectableClipsOf(const PlayerSalaryDetails& details) {
  // Counts the full clips at the front and stops at the first other one: full, full, 40 percent,
  // full gives 2. A null clip is not full, so it stops the count too and is logged.
  const auto filling = std::ranges::find_if_not(details.Clips, IsFull);
  if (filling != details.Clips.end() && !*filling) Log::Error("Clips were null");
  return static_cast<int>(filling - details.Clips.begin());
}

bool IsClaimable(const PlayerSalaryDetails& details) {
  // A full clip anywhere in the list is enough here. Balances that exist but stand at 0 do not
  // count.
  return std::ranges::any_of(details.Clips, IsFull) ||
         std::ranges::any_of(details.TotalRewards.Balances, [](const auto& entry) { return entry.second != 0; });
}

void TrimAfterClaim(PlayerSalaryDetails& details, int clipDuration) {
  details.TotalRewards = {};
  // Nulls must go first, because the search below and the use of the front clip read entries
  // unchecked.
  std::erase(details.Clips, nullptr);
  if (details.Clips.empty()) return;

  const auto filling =
      std::ranges::find_if(details.Clips, [](const Shared<Clip>& clip) { return clip->IsOwned && !clip->IsFull(); });
  // An owned clip that is still filling keeps its progress. If there is none, the first clip
  // starts again at 0 percent with the full duration, so a list that was not empty ends with
  // exactly one clip.
  const Shared<Clip> kept = filling != details.Clips.end() ? *filling : details.Clips.front();
  if (filling == details.Clips.end()) {
    kept->PercentFilled = 0;
    kept->TimeToFill = static_cast<float>(clipDuration);
  }
  details.Clips = {kept};
}

FreezeSummary FreezeSummaryOf(const PlayerSalaryDetails& details) {
  // Half the int range leaves room for the increments in the loop below.
  constexpr int MostWholeClips = std::numeric_limits<int>::max() / 2;
  constexpr auto MostClips = static_cast<double>(MostWholeClips);
  FreezeSummary summary;
  if (details.IsFrozen) {
    summary.Rank = details.FreezeRank;
  } else if (!details.Clips.empty() && details.Clips.front()) {
    summary.Rank = details.Clips.front()->Rank;
  }
  // Clamped before the cast, since converting a double beyond the int range is undefined. A
  // remaining 3.7 becomes 3, and two owned frozen clips then make it 5.
  summary.Clips = static_cast<int>(std::clamp(details.RemainingFreezeTime.value_or(0), 0.0, MostClips));
  for (const Shared<Clip>& clip : details.Clips) {
    if (!clip || !clip->IsOwned || !clip->FreezeDetails || !clip->FreezeDetails->IsFrozen) continue;
    ++summary.Clips;
    summary.HasFullClip |= clip->IsFull();
  }
  return summary;
}

TermedSpan ClipSpan(int seconds) {
  // The comparison is strict, so exactly 3600 seconds reads as 60 minutes and 3601 as 1 hour.
  if (seconds > Hour) return {"Interface/Salary/hours_short", seconds / Hour};
  if (seconds > Minute) return {"Interface/Salary/minutes_short", seconds / Minute};
  return {"Interface/Salary/seconds_short", seconds};
}

TermedSpan FreezeSpan(std::int64_t seconds) {
  // Here a full unit already counts, so 3600 seconds is 1 hour. Division drops the rest: ten days
  // read as 1 week.
  if (seconds >= Week) return {"Interface/SalaryItem/durationWeeks", seconds / Week};
  if (seconds >= Day) return {"Interface/SalaryItem/durationDays", seconds / Day};
  if (seconds >= Hour) return {"Interface/SalaryItem/durationHours", seconds / Hour};
  if (seconds >= Minute) return {"Interface/SalaryItem/durationMinutes", seconds / Minute};
  return {"Interface/SalaryItem/durationSeconds", seconds};
}

}  // namespace corvane::economy
