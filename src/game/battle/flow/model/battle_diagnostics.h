/*
 * Plain value types for the diagnostic parts of a battle record: the battle, its reservation, unit
 * stats, a turn and an action. Each declares a static Describe, defined in the source file,
 * through which generic field code reaches its members. A new member has to be added there too, or
 * that code will not see it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "core/json.h"

namespace corvane::battle {

// What the backend notes in a battle record for its own use. The client carries it and interprets none of it.

struct DebugBattleData {
  static void Describe(Fields<DebugBattleData>& f);

  bool IsDirty = false;
  bool ClientFinishedWithBattle = false;
  int TickCount = 0;
  std::optional<std::int64_t> BattleStartTime;
  std::optional<std::int64_t> BattleEndTime;
};

struct ReservationDebugData {
  static void Describe(Fields<ReservationDebugData>& f);

  std::string PlayerUserName;
  std::string OpponentUserName;
  std::string PlayerInstanceID;
  // A number, while OpponentGameID is text, so the two sides cannot share one type or be compared
  // directly.
  int PlayerGameID = 0;
  std::optional<int> PlayerSquadIndex;
  std::string OpponentInstanceID;
  std::string OpponentGameID;
  // Held as raw Json, like Rank below, so no single value type is imposed on it.
  Json OpponentRank;
  std::string LbPath;
  Json Rank;
  std::string LbShortCode;
  // Not optional, so a missing date cannot be told from 0.
  std::int64_t ExpiryDate = 0;
  std::optional<int> PlayerScore;
  std::optional<int> OpponentScore;
};

struct StatsDebugData {
  static void Describe(Fields<StatsDebugData>& f);

  int StatsStructureID = 0;
  std::string StudioName;
  bool IsStatsModifier = false;
  double Defense = 0;
  double Kinetic = 0;
  double Energy = 0;
  double Kcharge = 0;
  double HitChance = 0;
  double EvadeChance = 0;
  double CritChance = 0;
  double CritShield = 0;
  double CritModifier = 0;
  double CounterChance = 0;
  double CounterShield = 0;
  double CounterModifier = 0;
  double KelmarerGuardCharge = 0;
  double DekelmarerGuardDrain = 0;
  double DamageMultiplier = 0;
};

struct TurnDebugData {
  static void Describe(Fields<TurnDebugData>& f);

  int State = 0;
  std::string TickCount;
};

struct ActionDebugData {
  static void Describe(Fields<ActionDebugData>& f);

  std::string Category;
  std::string Action;
  bool Crit = false;
};

}  // namespace corvane::battle
