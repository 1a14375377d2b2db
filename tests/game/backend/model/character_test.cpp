/*
 * These tests feed a Character from several backend payloads, parsed from JSON text, and check how
 * each one merges into what is already held. Loaded() builds the common starting record; later
 * updates go on top of it, so an assertion may depend on values that an earlier update left in
 * place.
 */
#include "game/backend/model/character.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/fields.h"
#include "game/backend/model/character_data.h"

namespace corvane::backend {
namespace {

Character Loaded() {
  Character character;
  character.Update(FromJsonText<CharacterData>(R"({"level":4,"xpToNextLevel":700,"displayName":"Ada#12","maxSquads":2,
    "balances":{"xp":640},"team":{"instanceTeam":{"teamId":"t","k":"v"},"teamList":[{"teamID":"t","teamTag":"TAG"}]},
    "lbHistory":{"arenaLeaderboard":{"rankChanges":[{"rank":90},{"rank":40}]}},
    "dropTableGroupCounters":{"arena":{"usesLeft":3}}})"));
  return character;
}

TEST(Character, TakesTheBackendsRecord) {
  const Character character = Loaded();
  EXPECT_EQ(character.Level, 4);
  EXPECT_EQ(character.NextLevelRequiredXp, 700);
  EXPECT_EQ(character.Xp(), 640);
  EXPECT_EQ(character.Rank, 40);
  EXPECT_EQ(character.DropCounters.at("arena")->UsesLeft, 3);
  EXPECT_EQ(ToJsonText(character.Team->InstanceTeam), R"({"teamId":"t","k":"v"})");
}

TEST(Character, KeepsWhatASourceLacks) {
  Character character = Loaded();
  // The leaderboard history here names only another board, so the arena rank of 40 must survive.
  character.Update(FromJsonText<CharacterData>(R"({"level":5,"lbHistory":{"other":{}}})"));
  character.Update(social::NewTeamDetails());
  EXPECT_EQ(character.Name, "Ada#12");
  EXPECT_EQ(character.AvailableSquadsCount, 2);
  EXPECT_EQ(character.Rank, 40);
  EXPECT_EQ(character.Team->Tag(), "TAG");

  // An overview moves the level and the active instance, but its playerRank of 1 must not replace
  // 40.
  character.Update(FromJsonText<CharacterOverview>(R"({"instanceID":"eu","playerRank":1,"playerLevel":6})"));
  EXPECT_EQ(character.Xp(), 640);
  EXPECT_EQ(character.Rank, 40);
  EXPECT_EQ(character.Level, 6);
  EXPECT_EQ(character.ActiveInstance, "eu");
}

TEST(Character, RecordsARankChangeOnlyWhenItIsNewAndDated) {
  Character character;
  character.Update(FromJsonText<challenges::Position>(R"({"playerRank":9})"));
  EXPECT_EQ(character.Rank, 9);
  EXPECT_FALSE(character.LeaderboardHistory);

  // The date is one second past the Unix epoch. In 100-nanosecond ticks from year 1 that is
  // 621355968000000000 + 10000000. Applying it twice must leave one entry.
  const auto dated = FromJsonText<challenges::Position>(R"({"playerRank":7,"when":"1970-01-01T00:00:01Z"})");
  character.Update(dated);
  character.Update(dated);
  EXPECT_EQ(ToJsonText(character.LeaderboardHistory->ArenaLeaderboard()->RankChanges),
            R"([{"logDate":621355968010000000,"rank":7}])");
}

TEST(Character, JoinsAndLeavesTeams) {
  Character character = Loaded();
  // Of the two listed teams one is counted, and Id() gives "n", the entry with a memberTypeID.
  character.Update(
      FromJsonText<social::NewTeamDetails>(R"({"teamList":[{"teamID":"n","memberTypeID":2},{"teamID":"x"}]})"));
  EXPECT_EQ(character.Team->TeamCount(), 1);
  EXPECT_EQ(character.Team->Id(), "n");
  EXPECT_EQ(character.Team->Tag(), "");

  // Passing nullopt clears the team, whereas the empty NewTeamDetails above left it alone.
  character.Update(std::nullopt);
  EXPECT_FALSE(character.Team->HasTeam());
}

}  // namespace
}  // namespace corvane::backend
