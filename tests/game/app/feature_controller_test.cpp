/*
 * Checks which features and backend events are open to a character at level 2, before and after
 * the feature settings arrive. The fixture loads the account, initializes the controller and
 * leaves it to each test to send the settings over the bus. The controller then answers questions
 * about them and turns a level-up signal into an unlock signal.
 */
#include "game/app/feature_controller.h"

#include "game/app/feature_unlocked_signal.h"
#include "game/backend/account/account_fixture.h"

namespace corvane::test {
namespace {

using platform::BackendRequest;

/// The character is at level 2.
class FeatureGatesTest : public AccountFixture {
 protected:
  FeatureGatesTest() {
    LoadAccount();
    features.Initialize();
  }

  void SendSettings() {
    // At level 2 shop, source and chat are open. Salary has reached its level but is closed by its
    // false, and arena waits for level 12.
    bus.Fire(backend::FeatureSettings{
        {"shop", {1}}, {"source", {2}}, {"salary", {2, false}}, {"arena", {12}}, {"chat", {2, true}}});
  }

  app::FeatureController features{bus, Lazy(Get<backend::ICharacterController>())};
};

TEST_F(FeatureGatesTest, EverythingIsOpenUntilTheSettingsArrive) {
  EXPECT_TRUE(features.FeatureActive("teams"));
  EXPECT_TRUE(features.FeatureActive(BackendRequest::LogEvent("GET_TOPX")));
  EXPECT_EQ(features.GetLevelForNextFeatureUnlock(1), -1);

  SendSettings();
  // Once there are settings, a name without an entry is closed: teams has none, and Source fails
  // because case counts.
  for (const char* closed : {"teams", "salary", "arena", "Source"})
    EXPECT_FALSE(features.FeatureActive(closed)) << closed;
  for (const char* event : {"GET_TOPX", "CLAIM_SALARY"})
    EXPECT_FALSE(features.FeatureActive(BackendRequest::LogEvent(event))) << event;
  for (const char* event : {"OPEN_SOURCE", "GET_TASKS"})
    EXPECT_TRUE(features.FeatureActive(BackendRequest::LogEvent(event))) << event;
  // The entries at level 2 are not above the level asked about, so the next one is arena at 12.
  EXPECT_EQ(features.GetLevelForNextFeatureUnlock(2), 12);
  EXPECT_EQ(features.GetParameterValue("ARENA_LEVEL"), "12");
  EXPECT_EQ(features.GetParameterValue("TEAMS_LEVEL"), std::nullopt);
}

TEST_F(FeatureGatesTest, ALevelUpAnnouncesWhatItOpened) {
  const Heard<app::FeatureUnlockedSignal> unlocks(bus);
  SendSettings();
  bus.Fire(backend::CharacterLeveledUpSignal{.NewLevel = 2, .OldLevel = 1});
  ASSERT_EQ(unlocks.All.size(), 1);
  // Shop was open at level 1 already, salary is switched off and arena is still too high. The
  // names keep the order of the settings.
  EXPECT_THAT(unlocks.All[0].Features, testing::ElementsAre("source", "chat"));
}

TEST_F(FeatureGatesTest, ALevelOpensAFeatureWhenTheLastFeatureOfThatLevelHasAName) {
  SendSettings();
  // A closed feature counts as well.
  EXPECT_TRUE(features.IsFeatureUnlockedOnLevelUp(2));
  EXPECT_FALSE(features.IsFeatureUnlockedOnLevelUp(3));
  // Level 5 ends with the nameless entry, which hides arena before it; level 6 ends with salary.
  bus.Fire(backend::FeatureSettings{{"arena", {5}}, {"", {5}}, {"shop", {6}}, {"salary", {6}}});
  EXPECT_FALSE(features.IsFeatureUnlockedOnLevelUp(5));
  EXPECT_TRUE(features.IsFeatureUnlockedOnLevelUp(6));
}

}  // namespace
}  // namespace corvane::test
