#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "game/economy/model/salary.h"
#include "game/items/model/reward.h"

namespace corvane::economy {

inline constexpr const char* SalaryLeaderboard = "arenaLeaderboard";
/// The key under which the game's own backend publishes its table, for a deployment that names none.
inline constexpr std::string_view OwnBackendApiKey = "corvane";
/// The currency type of a slot that opens by itself; its cost is the level.
inline constexpr std::string_view OpensAtLevel = "LEVEL";

/// The first document of each kind that belongs to the key. None when no document does.
std::optional<SalaryDetailsResponsePayload> SalaryTableOf(std::span<const Shared<SalaryDetailsCollection>> documents,
                                                          std::string_view apiKey);

bool Contains(const Clipsegment& segment, int rank);
/// The first segment that holds the rank, or else the one that begins furthest down. None without segments.
std::optional<int> SegmentIndexOf(std::span<const Clipsegment> segments, int rank);

/// What one clip pays.
SalaryTotalRewards PayOf(const Clipsegment& segment);
/// Credits and sparks always, prestige points if there are any, then the items.
std::vector<Shared<items::Reward>> ToRewards(const SalaryTotalRewards& pay);

/// The full clips in front of the first that is not.
int CollectableClipsOf(const PlayerSalaryDetails& details);
bool IsClaimable(const PlayerSalaryDetails& details);
/// Leaves the details as a claim does: with the filling clip alone, and nothing to pay.
void TrimAfterClaim(PlayerSalaryDetails& details, int clipDuration);

/// What the rows of the rank list show of a freeze.
struct FreezeSummary {
  int Rank = 0;
  /// Those that wait to be collected included; 0 without a freeze.
  int Clips = 0;
  bool HasFullClip = false;
};
FreezeSummary FreezeSummaryOf(const PlayerSalaryDetails& details);

/// A span as a whole number of the unit that a term names.
struct TermedSpan {
  std::string_view Term;
  std::int64_t Amount = 0;
};
TermedSpan ClipSpan(int seconds);
TermedSpan FreezeSpan(std::int64_t seconds);

}  // namespace corvane::economy
