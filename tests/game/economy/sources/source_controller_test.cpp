/*
 * Runs the source controller on fixture services and checks its list of sources, the tutorial's
 * opening and the loot it announces. The test answers a request after making it, so the order of
 * call and answer matters. Two further tests cover the arithmetic that places reward trails in
 * rows. The last slides a source entry's pivot to the middle of the table and back, with its 3D
 * crate following.
 */
#include "game/economy/sources/source_controller.h"

#include <gmock/gmock.h>

#include "../../app/shell_fixture.h"
#include "../../items/items_fixture.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "game/app/host.h"
#include "game/backend/modules/i_source_module.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/model/data_collections.h"
#include "game/economy/model/economy_collections.h"
#include "game/economy/sources/card_3d.h"
#include "game/economy/sources/reward_trail_3d.h"
#include "game/economy/sources/source_entry.h"
#include "support/silent_audio.h"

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

  // Nothing awaits the task, so the frames after it carry it to its end. An error's code is added
  // to a list that is not cleared between openings.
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
  // Defines sources 2 and 9999. The answers below say which sources the player has, and 9999 is
  // added for the tutorial.
  sync.Put<SourceDetailsCache>(R"([{"sourceID": 2}, {"sourceID": 9999}])");
  Sources().GetSourceDetails();
  AnswerLast(R"({"sourceList": []})");
  EXPECT_THAT(Ids(), ElementsAre(9999));

  Sources().GetSourceDetails();
  AnswerLast(R"({"sourceList": [{"sourceID": 1}, {"sourceID": 2}]})");
  // 9999 goes in at index 1, between the player's own 1 and 2.
  EXPECT_THAT(Ids(), ElementsAre(1, 9999, 2));
  // The one free source is the tutorial's: the count falls to 0 once the tutorial is no longer in
  // progress, even before its exit is announced.
  EXPECT_EQ(Sources().FreeAvailableSourcesCount(), 1);
  EXPECT_EQ(Sources().SourceDetails().size(), 2u) << "source 1 has no definition";

  tutorial.InProgress = false;
  EXPECT_EQ(Sources().FreeAvailableSourcesCount(), 0);
  tutorial.OnChangedTutorialExited();
  EXPECT_THAT(Ids(), ElementsAre(1, 2));
}

TEST_F(SourceControllerTest, AClaimedPackageIsShownAgainIfThereIsOne) {
  // With no balance settings there is no package to show in place of the claimed one, so the error
  // reaches the caller. The controller must still leave its opening state.
  tutorial.Package.Error = backend::GSError{"already-claimed"};
  OpenTutorialSource();
  EXPECT_THAT(errors, ElementsAre("already-claimed"));
  EXPECT_FALSE(Sources().IsOpening());

  // The package still answers with the error, but now the settings describe its content. The one
  // reward is cached, and the error list stays at the single entry of the first opening.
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
  // The listener must be in place before the opening, since the loot is announced while it runs.
  Sources().OnLootReceived += {this, [&](const ISourceController::Loot& received) { loot = received; }};
  OpenTutorialSource();
  ASSERT_EQ(loot.size(), 1u);
  EXPECT_EQ(loot[0].As<items::ItemReward>()->Id, 7);
}

TEST(RewardTrailTest, TrailsStandInCentredRowsOfSix) {
  EXPECT_EQ(RewardTrail3D::CalculateShardPosition(0, 1, 2), glm::vec3(0));
  // Three trails 2 apart, centred: (0 - 1) * 2 = -2.
  EXPECT_EQ(RewardTrail3D::CalculateShardPosition(0, 3, 2), glm::vec3(-2, 0, 0));
  // Of eight, the first six fill the first row: (5 - 2.5) * 2 = 5.
  EXPECT_EQ(RewardTrail3D::CalculateShardPosition(5, 8, 2), glm::vec3(5, 0, 0));
  // Index 7 is the second of the two left for the next row: (1 - 0.5) * 2 = 1, and that row stands
  // 1 higher.
  EXPECT_EQ(RewardTrail3D::CalculateShardPosition(7, 8, 2), glm::vec3(1, 1, 0));
}

TEST(RewardTrailTest, TheRowIsLaidOutByTheItemRewardsAlone) {
  // Two items and a purse of credits: the row is spaced for the two items, and the purse follows them.
  const std::vector<Shared<items::Reward>> rewards{
      MakeShared<items::ItemReward>(7, 1), MakeShared<items::CurrencyReward>(), MakeShared<items::ItemReward>(8, 1)};
  // Two items 2 apart stand at -1 and 1, and the next step gives 3. A row of three would stand at
  // -2, 0 and 2.
  EXPECT_EQ(RewardTrail3D::ShardOffsets(rewards, 2), (std::vector<glm::vec3>{{-1, 0, 0}, {1, 0, 0}, {3, 0, 0}}));
}

// The chosen crate leaves its pivot over the middle of the table, and at the restart follows it back to the list, in
// the time that the entry's interface takes to return.
TEST_F(SourceControllerTest, TheChosenCrateFollowsItsPivotBackIntoTheList) {
  const app::Host host{*services, 1, ""};
  container->Bind<test::SilentAudio>().As<app::IAudioController>();
  container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
  container->Bind<data::UiAssetService>();
  engine::SceneObject& scene = loop.Build(R"(<Object>
      <Camera id="camera" position="0 0 -10"/>
      <Object id="cards"/><Object id="cardTarget" position="0 0 -4"/>
      <Canvas>
        <Object id="list" at="l 40 0" size="340 584"/>
        <Object id="topPanelTarget" at="r 20 -104" size="316 96"/>
        <Object id="cardPivotTarget" at="c" size="0"/>
        <Object id="bottomPanelTarget" at="r 20 52" size="316 200"/>
      </Canvas></Object>)");
  const auto find = [&](std::string_view id) { return scene.FindDescendant(id); };
  const SourceEntry::Stage stage{.Camera = find("camera")->GetComponent<engine::Camera>(),
                                 .Cards = find("cards"),
                                 .CardTarget = &find("cardTarget")->GetTransform(),
                                 .TopPanelTarget = find("topPanelTarget")->GetComponent<engine::RectTransform>(),
                                 .CardPivotTarget = find("cardPivotTarget")->GetComponent<engine::RectTransform>(),
                                 .BottomPanelTarget = find("bottomPanelTarget")->GetComponent<engine::RectTransform>()};
  const auto entry =
      engine::Instantiate<SourceEntry>("sources/entry", find("list"), {.InjectFrom = container.GetRef()});
  entry->SetDetails(stage, MakeShared<SourceData>(SourceData{.SourceId = 3}),
                    FromJsonText<Shared<SourceDetails>>(R"({"sourceID": 3, "costs": {"sparks": 180}})"));
  const auto pivot = find("cardPivot")->GetComponent<engine::RectTransform>();
  const auto centre = [](const engine::RectTransform& rect) { return rect.LocalToScreen({0, 0}); };
  // Home is read after two frames and before the slide, while the pivot still rests in the list.
  Frames(2);
  const glm::vec2 home = centre(*pivot);
  const glm::vec2 middle = centre(*stage.CardPivotTarget);

  entry->PlaySlidingToCenterAnimation();
  Frames(30);
  EXPECT_LT(glm::distance(centre(*pivot), middle), 1.f) << "the pivot waits over the table";
  entry->RestartState();
  // Three frames into the return the pivot must be clear of both ends, so a jump straight home
  // would fail here.
  Frames(3);
  const glm::vec2 between = centre(*pivot);
  EXPECT_GT(glm::distance(between, home), 20.f) << "on its way back";
  EXPECT_GT(glm::distance(between, middle), 20.f);
  const auto crate = find("cards")->GetComponentInChildren<Card3D>();
  // The crate lives in the world and the pivot on the canvas, so the crate is projected through
  // the camera before the two are compared.
  const glm::vec3 seen = stage.Camera->WorldToScreenPoint(crate->GetTransform().Position());
  EXPECT_LT(glm::distance(glm::vec2(seen), between), 30.f) << "the crate rides over it";
  Frames(6);
  EXPECT_LT(glm::distance(centre(*pivot), home), 1.f) << "back within the 0.2 s of the entry's return";
}

}  // namespace
}  // namespace corvane::economy
