#include "game/economy/sources/source_controller.h"

#include <gmock/gmock.h>

#include "../../app/shell_fixture.h"
#include "../../items/items_fixture.h"
#include "game/backend/modules/i_source_module.h"
#include "game/data/model/data_collections.h"
#include "game/economy/model/economy_collections.h"
#include "game/economy/sources/reward_trail_3d.h"

namespace corvane::economy {
namespace {

using testing::ElementsAre;

struct SourceControllerTest : test::ItemsFixture {
  SourceControllerTest() {
    BindPlayerServices();
    container->Bind<SourceController>().As<ISourceController>();
    tutorial.InProgress = true;
  }

  ISourceController& Sources() { return Get<ISourceController>(); }

  std::vector<int> Ids() {
    std::vector<int> ids;
    for (const auto& source : Sources().PlayerSourceData()) ids.push_back(source->SourceId);
    return ids;
  }

  void OpenTutorialSource() {
    Sources()
        .OpenSourceAsync(items::TransactionRequestPermission::Create(), TutorialSourceId, items::Currencies::Timer, 1,
                         {this, [this](const backend::GSError& error) { errors.push_back(error.Code); }})
        .Forget();
    Frames();
  }

  std::vector<std::string> errors;
};

TEST_F(SourceControllerTest, TheTutorialsSourceStandsSecondWhileTheTutorialRuns) {
  sync.Put<SourceDetailsCache>(R"([{"sourceID": 2}, {"sourceID": 9999}])");
  Sources().GetSourceDetails();
  AnswerLast(R"({"sourceList": []})");
  EXPECT_THAT(Ids(), ElementsAre(9999));

  Sources().GetSourceDetails();
  AnswerLast(R"({"sourceList": [{"sourceID": 1}, {"sourceID": 2}]})");
  EXPECT_THAT(Ids(), ElementsAre(1, 9999, 2));
  EXPECT_EQ(Sources().FreeAvailableSourcesCount(), 1);
  EXPECT_EQ(Sources().SourceDetails().size(), 2u) << "source 1 has no definition";

  tutorial.InProgress = false;
  EXPECT_EQ(Sources().FreeAvailableSourcesCount(), 0);
  tutorial.OnChangedTutorialExited();
  EXPECT_THAT(Ids(), ElementsAre(1, 2));
}

TEST_F(SourceControllerTest, AClaimedPackageIsShownAgainIfThereIsOne) {
  tutorial.Package.Error = backend::GSError{"already-claimed"};
  OpenTutorialSource();
  EXPECT_THAT(errors, ElementsAre("already-claimed"));
  EXPECT_FALSE(Sources().IsOpening());

  sync.Put<data::BalanceSettingsCache>(R"([{"type": "TutorialPackage", "typeId": 2,
    "content": {"rewards": [{"type": "item", "itemID": 7, "itemCount": 10, "level": 1}]}}])");
  OpenTutorialSource();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Get<backend::ITransactionController>().CachedRewards().size(), 1u);
}

TEST_F(SourceControllerTest, TheTutorialsOpeningFliesOnlyTheItemsOfItsPackage) {
  tutorial.Package.Rewards = {MakeShared<items::ItemReward>(7, 10, 1),
                              MakeShared<items::CurrencyReward>("credits", 500)};
  std::vector<Shared<items::Reward>> loot;
  Sources().OnLootReceived += {this, [&](const ISourceController::Loot& received) { loot = received; }};
  OpenTutorialSource();
  ASSERT_EQ(loot.size(), 1u);
  EXPECT_EQ(loot[0].As<items::ItemReward>()->Id, 7);
}

TEST(RewardTrailTest, TrailsStandInCentredRowsOfSix) {
  EXPECT_EQ(RewardTrail3D::CalculateShardPosition(0, 1, 2), glm::vec3(0));
  EXPECT_EQ(RewardTrail3D::CalculateShardPosition(0, 3, 2), glm::vec3(-2, 0, 0));
  EXPECT_EQ(RewardTrail3D::CalculateShardPosition(5, 8, 2), glm::vec3(5, 0, 0));
  EXPECT_EQ(RewardTrail3D::CalculateShardPosition(7, 8, 2), glm::vec3(1, 1, 0));
}

TEST(RewardTrailTest, TheRowIsLaidOutByTheItemRewardsAlone) {
  // Two items and a purse of credits: the row is spaced for the two items, and the purse follows them.
  const std::vector<Shared<items::Reward>> rewards{
      MakeShared<items::ItemReward>(7, 1), MakeShared<items::CurrencyReward>(), MakeShared<items::ItemReward>(8, 1)};
  EXPECT_EQ(RewardTrail3D::ShardOffsets(rewards, 2), (std::vector<glm::vec3>{{-1, 0, 0}, {1, 0, 0}, {3, 0, 0}}));
}

}  // namespace
}  // namespace corvane::economy
