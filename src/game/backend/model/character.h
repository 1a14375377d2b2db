#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/backend/model/character_overview.h"
#include "game/backend/model/character_payloads.h"
#include "game/backend/model/gs_balance.h"
#include "game/challenges/model/leaderboard_history.h"
#include "game/challenges/model/position.h"
#include "game/guards/model/unit.h"
#include "game/items/model/drop_counter.h"
#include "game/social/model/new_team_details.h"
#include "game/social/model/team.h"

namespace corvane::backend {

struct CharacterData;
struct SetPlayerNameResponse;

/// The client's picture of the player's character, which the character controller owns. Never sent.
/// Each `Update` takes what one kind of source knows.
struct Character {
  std::int64_t Xp() const { return Balances.Experience(); }

  void Update(const CharacterData& data);
  void Update(const CharacterOverview& overview);
  /// The player's own arena position. A new rank with a time is added to the history.
  void Update(const challenges::Position& position);
  /// The signature unit, for the portrait.
  void Update(const guards::Unit& unit);
  void Update(const GSBalance& balances) { Balances = balances; }
  void Update(const CharacterLevelingMessagePayload& levelUp);
  void Update(const SetPlayerNameResponse& response);
  /// No details mean that the player has left the team.
  void Update(const std::optional<social::NewTeamDetails>& details);
  void UpdateStarRating(float average) { AvgStarRating = average; }
  void UpdateRank(int rank) { Rank = rank; }

  std::optional<challenges::Position> LeaderboardPostion;
  std::optional<challenges::LeaderboardHistory> LeaderboardHistory;
  GSBalance Balances;
  std::optional<social::Team> Team;
  std::int64_t NextLevelRequiredXp = 0;
  int MaxLevel = 0;
  int Rank = 0;
  std::string ActiveInstance;
  /// May end in "#" and a number.
  std::string Name;
  float AvgStarRating = 0;
  int PilotId = 0;
  int GuardId = 0;
  std::int64_t CreatedDate = 0;
  std::int64_t LastPlayDate = 0;
  std::int64_t Level = 0;
  /// Salary clips collected.
  int ClipsTotal = 0;
  int MaxUnitPerSquad = 0;
  int AvailableSquadsCount = 0;
  items::DropCounters DropCounters;
};

}  // namespace corvane::backend
