// The tutorial's first battle is played from records in the game's assets. They are what this backend's resolver
// makes of the two squads of content/sparring.yaml; CORVANE_WRITE_BATTLES=1 writes them anew after a change.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/battle/flow/model/battle_data.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

constexpr std::string_view Folder = CORVANE_SOURCE_DIR "/assets/Battles/";
/// The units that the player places in the first formation.
constexpr int PlacedByPlayer = 2;

std::string Read(std::string_view name) {
  std::ifstream file(std::string(Folder) + std::string(name) + ".json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void Compare(std::string_view name, const Json& made) {
  const std::string text = WriteJson(made, JsonStyle::Indented) + "\n";
  if (std::getenv("CORVANE_WRITE_BATTLES")) {
    std::ofstream(std::string(Folder) + std::string(name) + ".json") << text;
    return;
  }
  EXPECT_EQ(Read(name), text) << name << " is not what the resolver makes; see the top of this file";
}

TEST(TutorialBattleTest, TheRecordsAreWhatTheResolverFights) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer();
  Json staged = ada.Ok("stage-battle", R"({"attackers": "tutorial-squad", "defenders": "tutorial-opponent",
                                           "seed": 7})")
                    .at("battle");
  auto record = FromJson<battle::BattleData>(staged);
  EXPECT_EQ(record.WinningTeam, 0) << "the tutorial's battle is won";
  record.BattleID = "tutorial_battle";
  Compare("tutorial_battle", ToJson(record));

  Json squad = ToJson(*record.BattleSetUpData.AttackingSquad);
  auto& units = squad.at("units").as_array();
  ASSERT_EQ(units.size(), 4u);
  for (std::size_t i = units.size() - PlacedByPlayer; i < units.size(); ++i) units[i].as_object().erase("locationData");
  Compare("tutorial_squad", squad);
  Compare("tutorial_opponent", JsonObject{{"defensive-squad", ToJson(*record.BattleSetUpData.DefendingSquad)}});
}

}  // namespace
}  // namespace corvane::server
