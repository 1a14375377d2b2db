// The first quest line after the tutorial is where a new player first watches a battle of their own. Each of its
// fights should last long enough to show several turns and a special attack, and still be won.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/flow/model/battle_data.h"
#include "server/battle/resolver.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

std::string About(int quest) {
  const JsonObject details{{"questLineID", quest / 10}, {"questID", quest}, {"requirementIndex", 0}, {"diffLevel", 0}};
  JsonObject all = details;
  all["challengeID"] = quest;
  all["questDetails"] = details;
  return WriteJson(all);
}

bool IsPlayersSpecial(const battle::Turn& turn) {
  return turn.TakingTeam == battle::TakingTeam::Friendly &&
         std::ranges::any_of(turn.Actions, [](const battle::Action& action) {
           return battle::ActionIdHelper::IsAttack(action.Data.Id) &&
                  !battle::ActionIdHelper::IsStandardAttack(action.Data.Id);
         });
}

struct Tally {
  int Wins = 0;
  int BattlesWithASpecial = 0;
  int ShortestRounds = 1000;
  int Stars = 0;
};

Tally FightMany(int quest, int battles) {
  Tally tally;
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "past-tutorial"})");
  const int previous = quest % 10 == 1 ? 501 : quest - 1;
  ada.Ok("clear-quests", WriteJson(JsonObject{{"through", previous}}));
  if (quest % 10 == 1)
    ada.Ok("JOIN_QUESTLINE", About(quest));
  else
    ada.Ok("UNLOCK_QUEST", About(quest));
  for (int i = 0; i < battles; ++i) {
    const Json reservation = ada.Ok("ACCEPT_CHALLENGE", About(quest)).at("reservationData").at("reservationID");
    const Json answer = ada.Ok("CONFIRM_BATTLE_START",
                               WriteJson(JsonObject{{"BATTLE_RESERVATION_ID", reservation}, {"returnJSON", true}}));
    const auto record = FromJson<battle::BattleData>(answer.at("battleJSON"));
    tally.Wins += record.WinningTeam == battle::BattleData::AttackingTeam;
    tally.Stars += StarsOf(record);
    tally.ShortestRounds = std::min(tally.ShortestRounds, static_cast<int>(record.Rounds.size()));
    tally.BattlesWithASpecial += std::ranges::any_of(
        record.Rounds, [](const battle::Round& round) { return std::ranges::any_of(round.Turns, IsPlayersSpecial); });
  }
  return tally;
}

// The squad that a player has when the tutorial ends, against the line's first three quests: each fight is won
// without a loss, lasts three rounds or more, and the player's side fires a special attack in it.
TEST(FirstBattlesTest, TheFirstFightsLastLongEnoughToShowASpecialAttack) {
  constexpr int battles = 20;
  for (const int quest : {511, 512, 513}) {
    const Tally tally = FightMany(quest, battles);
    EXPECT_EQ(tally.Wins, battles) << quest;
    EXPECT_EQ(tally.Stars, 3 * battles) << quest;
    EXPECT_GE(tally.ShortestRounds, 3) << quest;
    EXPECT_EQ(tally.BattlesWithASpecial, battles) << quest;
  }
}

}  // namespace
}  // namespace corvane::server
