#include "game/economy/salary/salary_view.h"

#include <gmock/gmock.h>

#include "../../app/shell_fixture.h"
#include "../../items/items_fixture.h"
#include "engine/scene/bindings.h"
#include "engine/text/label.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/economy/model/economy_collections.h"
#include "game/economy/salary/salary_controller.h"
#include "game/economy/salary/salary_segment.h"
#include "game/economy/salary/salary_service.h"

namespace corvane::economy {
namespace {

using testing::ElementsAre;

/// Three slots of which two are the player's, clips of 100 s, and the salary screen over the real controller.
struct SalaryViewTest : test::ItemsFixture {
  SalaryViewTest() {
    BindPlayerServices();
    sync.Put<SalariesCache>(R"([
      {"apiKey": "corvane", "type": "clipDuration", "clipDuration": 100},
      {"apiKey": "corvane", "type": "clipDetails", "clips": [
        {"currencyType": "LEVEL", "cost": 5}, {"currencyType": "LEVEL", "cost": 5}, {"currencyType": "LEVEL", "cost": 12}]},
      {"apiKey": "corvane", "type": "clipSegments", "clipSegments": [{"from": 1, "to": 9999, "credits": 150, "sparks": 1}]}
    ])");
    container->Bind<SalaryService>().As<SalaryService, ISalaryService>();
    container->Bind<SalaryController>().As<ISalaryController>();
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    container->Bind<ui::RewardElement::Factory>();
    engine::BindTemplate<SalaryView>(*container, "salary/salary_view", canvas);
    view = container->Resolve<SalaryView>();
    view->State = app::States::Salary;
    view->Initialize();
    view->Load({});
    Frames();
  }

  void Pass(int seconds) { Frames(seconds * 30); }

  long DetailRequests() const {
    return std::ranges::count_if(backend->Requests, [](const platform::BackendRequest& request) {
      return request.EventKey() == "GET_SALARY_DETAILS";
    });
  }

  std::vector<std::string> SlotTexts() const {
    std::vector<std::string> texts;
    for (const auto& slot : view->Node().GetComponentsInChildren<SalarySegment>())
      texts.push_back(slot->Node().FindDescendant("timeLength")->GetComponent<engine::Label>()->Text());
    return texts;
  }

  Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  Ref<SalaryView> view;
};

// Every slot, the player's and those still closed, tells how long a clip takes to fill.
TEST_F(SalaryViewTest, EverySlotShowsTheClipDuration) {
  AnswerLast(R"({"currentRank": 120, "rewards": {"clipsUnlockedByPlayer": 2, "clips": [
    {"rank": 120, "isOwned": true, "percentFilled": 0, "timeToFill": 100}]}})");
  EXPECT_THAT(SlotTexts(), ElementsAre("1 min", "1 min", "1 min"));
}

// The screen's countdown runs to the last clip that fills. When it ends, the screen asks for the details at once,
// whether or not the controller's own countdown, which runs to the first of them, has been answered.
TEST_F(SalaryViewTest, TheEndOfTheCountdownAsksForTheDetails) {
  AnswerLast(R"({"currentRank": 120, "rewards": {"clipsUnlockedByPlayer": 2, "clips": [
    {"rank": 120, "isOwned": true, "percentFilled": 0, "timeToFill": 100},
    {"rank": 120, "isOwned": true, "percentFilled": 0, "timeToFill": 200}]}})");
  Pass(150);
  const long before = DetailRequests();
  Pass(40);
  EXPECT_EQ(DetailRequests(), before) << "nothing ends before the last clip is full";
  Pass(20);
  EXPECT_EQ(DetailRequests(), before + 1);
}

}  // namespace
}  // namespace corvane::economy
