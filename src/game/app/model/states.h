#pragma once

namespace corvane::app {

/// The screens. The numbers appear in content and must not change.
enum class States {
  Previous = -1,
  Authentication = 1,
  Login = 2,
  Lounge = 3,
  Challenges = 4,
  Profile = 5,
  GeneralTasks = 6,
  Top25 = 7,
  News = 8,
  Source = 9,
  Merchant = 10,
  Settings = 11,
  Battle = 12,
  Formation = 13,
  Hangar = 14,
  Outcome = 15,
  BattleLoadingData = 16,
  UpdateClient = 17,
  UpdatePackages = 18,
  Registration = 19,
  Salary = 20,
  AccountLoadData = 21,
  Arena = 22,
  Teams = 23,
  Dailies = 24,
  Character = 26,
  Shop = 27,
  Collection = 28,
  QuestLines = 29,
  Tasks = 30,
  Calendar = 31,
  Guard = 32,
  Item = 33,
  Chat = 34,
  /// The arena's leaderboard, in a scene of its own.
  Leaderboard = 35,
  TestBackend = 101,
  None = 102,
};

}  // namespace corvane::app
