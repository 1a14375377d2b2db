/*
 * Checks how the game judges its own version against the one the backend asks for, and how it
 * shows versions on labels. The controller is built directly around a fixed version, and each
 * check hands it a small answer, either awaited or through a callback. The label tests instead
 * build text scenes and compare them with the loaded version and the first localization source.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/app/update_client_controller.h"
#include "game/app/version_information.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using app::UpdateClientData;

class UpdateClientTest : public testing::Test, public TestEngine {
 protected:
  /// Plays version 1.4.2.117.
  Owned<app::UpdateClientController> Updates =
      MakeOwned<app::UpdateClientController>(MakeShared<app::VersionInformation>(
          app::VersionInformation{.Major = 1, .Minor = 4, .Revision = 2, .Build = 117}));
};

struct LeastCase {
  const char* Least;
  bool Latest;
};

TEST_F(UpdateClientTest, AGameOlderThanTheBackendAsksForIsToldToUpdate) {
  for (const auto& [least, latest] :
       {LeastCase{"", true}, LeastCase{"1.4.2.117", true}, LeastCase{"1.4.2.99", true}, LeastCase{"0.9.9.999", true},
        LeastCase{"1.4.2.118", false}, LeastCase{"1.10.0.0", false}, LeastCase{"2.0.0.0", false},
        // What is no version asks for none.
        LeastCase{"1.4", true}, LeastCase{"newest", true}}) {
    const UpdateClientData checked = Await(Updates->CheckClientVersionAsync({.AndroidVersion = least}));
    EXPECT_EQ(checked.LatestVersion, latest) << least;
    EXPECT_EQ(checked.ForceUpdate, !latest) << least;
    // An outdated game is forced to update; the softer recommendation stays off in both outcomes.
    EXPECT_FALSE(checked.RecommendUpdate);
  }
}

TEST_F(UpdateClientTest, BothFormsAnswerAtOnceWithTheCollectionVersionsAndKeepThem) {
  const data::MetaList versions{{"items", 4}, {"quests", 9}};
  const Async<UpdateClientData> checking = Updates->CheckClientVersionAsync({.MetaList = versions});
  ASSERT_TRUE(checking.IsDone());
  EXPECT_EQ(checking.Result().CloudSyncVersions, versions);

  struct Receiver final : Object {
    void Take(UpdateClientData data) { Heard.push_back(std::move(data)); }
    std::vector<UpdateClientData> Heard;
  };
  const Owned<Receiver> receiver = MakeOwned<Receiver>();
  // This answer carries no collection versions, so the kept list is empty afterwards, although the
  // check before it brought two.
  Updates->CheckClientVersion({receiver.Get(), &Receiver::Take}, {.AndroidVersion = "9.0.0.0"});
  ASSERT_EQ(receiver->Heard.size(), 1U);
  EXPECT_FALSE(receiver->Heard[0].LatestVersion);
  EXPECT_TRUE(receiver->Heard[0].CloudSyncVersions.empty());
  EXPECT_TRUE(Updates->LastMetaList().empty());

  // Without a callback nothing is judged, and nothing kept.
  Updates->CheckClientVersion({}, {.MetaList = versions});
  EXPECT_TRUE(Updates->LastMetaList().empty());
}

TEST_F(UpdateClientTest, TheVersionLabelsShowTheBuildAndTheStampOfTheTerms) {
  const auto build = engine::InstantiateText(R"(<Label with="ShowVersion"/>)", {}, {.Inject = false});
  const app::VersionInformation version = app::VersionInformation::Load();
  EXPECT_EQ(build->GetComponent<engine::Label>()->Text(), "v." + version.ToStringLong() + " - " + version.Branch);

  const auto terms = engine::InstantiateText(R"(<Label with="ShowLocaVersion"/>)", {}, {.Inject = false});
  // The first source is the one whose stamp the label shows, so the list must not be empty before
  // `front()` is read.
  const auto sources = engine::Localization::Get().Sources();
  ASSERT_FALSE(sources.empty());
  EXPECT_FALSE(sources.front()->Version().empty());
  EXPECT_EQ(terms->GetComponent<engine::Label>()->Text(), sources.front()->Version());
}

}  // namespace
}  // namespace corvane::test
