/*
 * Merges partial news about the player's character into one lasting picture. Each overload writes
 * just the fields its source knows, and sources overlap, so for a shared field such as the level
 * the latest call wins. Rank and arena history are kept in step between the overloads for
 * character data and for a position.
 */
#include "game/backend/model/character.h"

#include <chrono>

#include "core/clock.h"
#include "game/backend/model/account_responses.h"
#include "game/backend/model/character_data.h"

namespace corvane::backend {

namespace {

/// Units of 100 ns since the first day of year 1, in which the history dates its entries.
std::int64_t ToTicks(Instant time) {
  using namespace std::chrono;
  using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // The start of 1970 is 719,162 days after that origin, which gives 621,355,968,000,000,000
  // ticks.
  return Ticks(time - sys_days(year(1) / January / 1)).count();
}

}  // namespace

// Optional fields that are absent, and an empty name, keep the old value. Level, required
// experience and drop counters are replaced every time, even by defaults.
void Character::Update(const CharacterData& data) {
  Level = data.Level;
  NextLevelRequiredXp = data.XpToNextLevel;
  if (data.Balances) Balances = *data.Balances;
  if (data.LeaderboardHistory) {
    LeaderboardHistory = data.LeaderboardHistory;
    const challenges::ArenaLeaderboard* arena = LeaderboardHistory->ArenaLeaderboard();
    // The last entry counts as the current rank, so the history must stay in time order. An entry
    // without a rank gives 0; an empty history leaves `Rank` alone.
    if (arena && !arena->RankChanges.empty()) Rank = arena->RankChanges.back().Rank.value_or(0);
  }
  if (!data.Name.empty()) Name = data.Name;
  if (data.Team) Team = data.Team;
  LastPlayDate = data.LastPlayDate.value_or(LastPlayDate);
  ClipsTotal = data.ClipsTotal.value_or(ClipsTotal);
  MaxUnitPerSquad = data.MaxUnitPerSquad.value_or(MaxUnitPerSquad);
  AvailableSquadsCount = data.AvailableSquadsCount.value_or(AvailableSquadsCount);
  DropCounters = data.DropTableGroupCounter;
}

// Unlike character data, an overview overwrites the name and team even when it has none; only
// absent balances are kept.
void Character::Update(const CharacterOverview& overview) {
  ActiveInstance = overview.Instance;
  NextLevelRequiredXp = overview.NextLevelRequiredXp;
  MaxLevel = overview.MaxLevel;
  AvgStarRating = overview.AvgStarRating;
  PilotId = overview.PilotId;
  GuardId = overview.GuardId;
  Team = overview.Team;
  if (overview.Balances) Balances = *overview.Balances;
  Name = overview.DisplayName;
  Level = overview.PlayerLevel;
}

void Character::Update(const challenges::Position& position) {
  // Must run before `Rank` is overwritten below, or no change would be seen. Going from 12 to 9
  // with a time adds an entry; another 9 adds none.
  if (position.Rank != Rank && position.When) {
    if (!LeaderboardHistory) LeaderboardHistory.emplace();
    auto& arena = (*LeaderboardHistory)[challenges::LeaderboardHistory::DefaultArena];
    arena.RankChanges.push_back({.LogDate = ToTicks(*position.When), .Rank = position.Rank});
  }
  LeaderboardPostion = position;
  Rank = position.Rank;
  AvgStarRating = position.Average;
  PilotId = position.Pilot;
  GuardId = position.Guard;
}

// A slot that is empty, or whose occupant has no id, keeps the portrait's former id.
void Character::Update(const guards::Unit& unit) {
  if (unit.Pilot) PilotId = unit.Pilot->Id.value_or(PilotId);
  if (unit.Guard) GuardId = unit.Guard->Id.value_or(GuardId);
}

void Character::Update(const CharacterLevelingMessagePayload& levelUp) {
  NextLevelRequiredXp = levelUp.NextLevelRequiredXP;
  Level = levelUp.NewLevel;
}

void Character::Update(const SetPlayerNameResponse& response) {
  if (response.Updated) Name = response.CharacterName;
}

void Character::Update(const std::optional<social::NewTeamDetails>& details) {
  if (!details) {
    // Only the memberships go; the rest of `Team` stays.
    if (Team) Team->TeamList.clear();
  } else if (!details->TeamList.empty()) {
    const social::NewTeam& joined = details->TeamList.front();
    const social::TeamList membership{.TeamID = joined.TeamID,
                                      .TeamName = joined.TeamName,
                                      .TypeType = joined.TypeType,
                                      .MemberType = joined.MemberType,
                                      .MemberTypeID = joined.MemberTypeID};
    Team = social::Team{.InstanceTeam = details->InstanceTeam, .TeamList = {membership}};
  }
}

}  // namespace corvane::backend
