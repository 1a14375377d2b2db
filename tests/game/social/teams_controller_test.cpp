/*
 * Tests the teams controller against the account fixture's backend, with language options added to
 * the synced documents and flags loaded through the real asset service. One test overlaps two
 * loads and checks the languages that remain. The other sends requests one by one, answers each
 * and records which event fires.
 */
#include "game/social/teams/teams_controller.h"

#include <gmock/gmock.h>

#include "game/backend/account/account_fixture.h"
#include "game/backend/modules/i_teams_module.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/social/model/social_collections.h"

namespace corvane::test {
namespace {

using social::TeamOption;
using testing::ElementsAre;

class TeamsControllerTest : public AccountFixture {
 protected:
  void AddLanguage(int id, std::string countryCode) {
    auto document = std::make_shared<social::TeamSettingsOptions>();
    document->OptionId = id;
    document->OptionType = "language";
    // Has to stay above the line that moves countryCode away, or the term would lose its code.
    document->LocaKey = "teams/languages/" + countryCode;
    document->CountryCode = std::move(countryCode);
    levels.AddDocument(std::string(social::TeamSettingsOptionsCache::Name), std::move(document));
  }

  // The order of these members matters: the assets are built on the database and the controller on
  // the assets, and they are destroyed in reverse.
  data::DatabaseController database{data::LocalDatabase::Load()};
  data::UiAssetService assets{database, {}};
  social::TeamsController teams{Get<backend::IGS_TeamsModule>(), levels, Get<backend::ICharacterController>(), assets};
};

// A retried account load starts the teams' load again while the first still waits for a flag.
TEST_F(TeamsControllerTest, ALoadThatStartsAgainWhileTheFirstWaitsForAFlagKeepsTheFlags) {
  AddLanguage(11, "de");
  AddLanguage(12, "gb");

  // Runs up to its first wait and returns. No frame passes before the second call, so the two
  // loads are sure to overlap.
  Async<bool> first = teams.InitializeAsync();
  ASSERT_FALSE(first.IsDone()) << "the flags must still be loading for the loads to overlap";
  Async<bool> second = teams.InitializeAsync();
  Frames(20);

  ASSERT_TRUE(first.Succeeded());
  ASSERT_TRUE(second.Succeeded());
  EXPECT_TRUE(teams.IsInitialized());
  const std::vector<TeamOption>* languages = teams.GetTeamLanguageOptions();
  ASSERT_NE(languages, nullptr);
  std::vector<std::string> flags;
  for (const TeamOption& option : *languages) flags.push_back(option.Flag.Name);
  // Both flags must be there once each and in the order added. A second load that cleared or
  // doubled the first one's options would show here.
  EXPECT_THAT(flags, ElementsAre("de", "gb"));
  EXPECT_EQ(teams.GetLanguageLocaTermById(12), "teams/languages/gb");
}

// Each answer goes out on its own request's event; a request without its ids is not sent.
TEST_F(TeamsControllerTest, AnAnswerIsAnnouncedOnTheEventOfItsRequest) {
  std::vector<std::string> heard;
  // The handlers append to one list, so an answer announced on a wrong event or on two of them
  // changes the sequence compared below.
  teams.OnTeamUpdated +=
      {this, [&](const auto& answer) { heard.push_back("updated " + answer->TeamDetails->TeamName); }};
  teams.OnNewMemberAccepted += {this, [&](const auto& answer) { heard.push_back("accepted " + answer->Success); }};
  teams.OnNewMemberDismissed += {this, [&](const auto& answer) { heard.push_back("dismissed " + answer->Success); }};

  teams.UpdateTeam("t1", social::TeamCreationData{});
  Answer(R"({"teamDetails": {"teamName": "Kestrels"}})");
  teams.AcceptNewTeamMember("r1", "t1");
  Answer(R"({"success": "yes"})");
  teams.DismissNewTeamMember("r2", "t1");
  Answer(R"({"success": "no"})");
  EXPECT_THAT(heard, ElementsAre("updated Kestrels", "accepted yes", "dismissed no"));

  const std::size_t sent = backend->Requests.size();
  teams.AcceptNewTeamMember("", "t1");
  teams.DismissNewTeamMember("r3", "");
  // Gives a request sent with a delay the time to go out before the count is compared.
  Frames();
  EXPECT_EQ(backend->Requests.size(), sent) << "a request without its ids went out";
}

}  // namespace
}  // namespace corvane::test
