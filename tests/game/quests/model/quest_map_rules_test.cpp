/*
 * Parses quests with different requirement lists and checks which of them have exactly one
 * challenge, where that challenge stands, and whether it is the quest's only requirement.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/quests/model/quest_tiles.h"

namespace corvane::quests {
namespace {

// The doubled braces are fmt's escape for literal ones. The requirements go in unquoted, so the
// argument must be a complete JSON array.
QuestData QuestWith(std::string_view requirements) {
  return FromJsonText<QuestData>(fmt::format(R"({{"questID": 5, "isOpen": true, "requirements": {}}})", requirements));
}

constexpr std::string_view Objective = R"({"type": "objective", "objLocaID": 901, "objective": {"use": "OnBattle"}})";
constexpr std::string_view Challenge = R"({"type": "challenge", "challengeID": 3})";

// The fight of a quest's only challenge names that challenge's own place, which an objective before it moves on.
TEST(QuestMapRulesTest, TheSingleChallengeKeepsItsPlaceAmongTheRequirements) {
  // The index counts all requirements, not just challenges: an objective followed by a challenge
  // gives 1. Two challenges give no index, since neither is the single one.
  const struct {
    std::string requirements;
    std::optional<int> index;
    bool onlyChallenge;
  } cases[] = {
      {fmt::format("[{}]", Challenge), 0, true},
      {fmt::format("[{}, {}]", Objective, Challenge), 1, false},
      {fmt::format("[{}, {}]", Challenge, Challenge), std::nullopt, false},
      {fmt::format("[{}]", Objective), std::nullopt, false},
      {"[]", std::nullopt, false},
  };
  for (const auto& [requirements, index, onlyChallenge] : cases) {
    const QuestData quest = QuestWith(requirements);
    const auto challenge = SingleChallengeOf(quest);
    // Comparing optionals covers both a wrong index and a wrongly present or absent challenge; the
    // id is read only when there is one.
    EXPECT_EQ(challenge ? std::optional(challenge->Index) : std::nullopt, index) << requirements;
    if (challenge) EXPECT_EQ(challenge->Id, 3) << requirements;
    EXPECT_EQ(IsSingleChallengeQuest(quest), onlyChallenge) << requirements;
  }
}

}  // namespace
}  // namespace corvane::quests
