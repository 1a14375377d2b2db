// The tutorial's first battle is played from records in the game's assets; they must be what the resolver fights.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tutorial_battles.h"

namespace corvane::server {
namespace {

std::string Read(std::string_view name) {
  std::ifstream file(std::string(TutorialBattlesFolder) + std::string(name) + ".json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(TutorialBattleTest, TheRecordsAreWhatTheResolverFights) {
  for (const auto& [name, text] : MakeTutorialBattles()) {
    EXPECT_EQ(Read(name), text) << name << " is not what the resolver makes: run tests/tools/write_tutorial_battles";
  }
}

}  // namespace
}  // namespace corvane::server
