#include "game/challenges/tasks/dailies_view.h"

#include <gmock/gmock.h>

#include "../../app/shell_fixture.h"
#include "../../items/items_fixture.h"
#include "core/enum_names.h"
#include "engine/scene/bindings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/app/settings/i_settings_controller.h"
#include "game/app/views/view_overlay.h"
#include "game/challenges/tasks/daily_item.h"
#include "game/challenges/tasks/daily_reward_item.h"
#include "game/challenges/tasks/mission_controller.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/ui/click_block.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "support/log_capture.h"

namespace corvane::challenges {
namespace {

using app::States;

/// Settings that ask before every auto-completion.
struct DefaultSettings final : Object, app::ISettingsController {
  int Priority() const override { return 0; }
  bool IsInitialized() const override { return true; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override { co_return true; }
  bool IsMuted() const override { return false; }
  bool IsMusicMuted() const override { return false; }
  bool IsEffectMuted() const override { return false; }
  bool AllowPushNotifications() const override { return false; }
  bool AllowWarnings() const override { return true; }
  float MusicVolume() const override { return 1; }
  float EffectVolume() const override { return 1; }
  std::string Language() const override { return "en"; }
  app::AccountSettings GetSettingsCopy() const override { return {}; }
  void SaveSettings(Callback<void()>) override {}
  void LoadSettings(Callback<void(bool)>) override {}
  void ChangeLanguage() override {}
  void ChangeMusicVolume(float) override {}
  void ChangeEffectVolume(float) override {}
  void PushNotifications(bool) override {}
  void GameWarnings(bool) override {}
  void MuteSound(bool) override {}
  void MuteEffects(bool) override {}
  void MuteMusic(bool) override {}
  void Logout() override {}
  void ChangeAccount(const std::string&) override {}
  void AddAccount(const std::string&, const std::string&) override {}
  void ResetGameData() override {}
};

/// The dailies screen over the real mission controller, with a screen flow that hears every request and follows none,
/// as the real one does for the screen already shown or for a screen that the tutorial does not allow yet.
struct DailiesViewTest : test::ItemsFixture {
  DailiesViewTest() {
    BindPlayerServices();
    container->Bind<MissionController>().As<IMissionController>();
    container->Bind<DefaultSettings>().As<app::ISettingsController>();
    container->Bind<app::ViewOverlays>(canvas);
    // The reward rows show their icons.
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    engine::BindTemplate<DailiesViewImproved>(*container, "tasks/dailies_view", canvas);
    view = container->Resolve<DailiesViewImproved>();
    view->State = States::Dailies;
    view->Initialize();
    view->Load({});
    AnswerLast(R"({"taskDetails": {"timeToReset": 3600, "dailyTasks": {
      "a": {"taskID": 1, "gotoView": "Arena", "objectives": [{"use": "onBattle", "condition": {"count": 3}}]},
      "b": {"taskID": 2, "gotoView": "Dailies", "objectives": [{"use": "onBattle", "condition": {"count": 3}}]}},
      "dailyRewards": {"rewards": {"1": {"rewardList": [{"type": "currency", "amount": 5}]}}}}})");
    Frames(30);
  }

  std::vector<Ref<DailyItem>> Rows() const { return view->Node().GetComponentsInChildren<DailyItem>(); }

  ~DailiesViewTest() override { ui::ClickBlock::ResetBlock(); }

  test::Heard<app::ChangeViewSignal> requests{bus};
  Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  Ref<DailiesViewImproved> view;
};

// Following a task asks for its screen and leaves the dailies as they are until the flow takes the player there; a
// request that it ignores must not leave an empty screen behind.
TEST_F(DailiesViewTest, AShortcutThatTheScreenFlowIgnoresLeavesTheScreenAsItWas) {
  ASSERT_EQ(Rows().size(), 2u);
  for (const States target : {States::Dailies, States::Arena}) {
    SCOPED_TRACE(EnumName(target));
    const auto rows = Rows();
    const auto row =
        std::ranges::find_if(rows, [&](const auto& item) { return item->DailyTask()->GotoView() == target; });
    ASSERT_NE(row, rows.end());
    for (const auto& button : (*row)->Node().GetComponentsInChildren<ui::KelmarButton>()) {
      if (button->Node().Name() == "shortcutButton") button->Click();
    }
    Frames(30);

    ASSERT_FALSE(requests.All.empty());
    EXPECT_EQ(requests.All.back().State, target);
    EXPECT_EQ(Rows().size(), 2u);
    EXPECT_FLOAT_EQ(view->ViewGroup().Alpha(), 1);
  }
}

// A fetch that fails, when the screen is shown again, ends its loading with the tasks it holds, or the screen flow
// would keep the loading panel over it for a minute and then ask for a restart.
TEST_F(DailiesViewTest, AFailedFetchEndsTheLoadingWithTheTasksHeld) {
  const test::Heard<ui::NoticePopupSignal> notices(bus);
  view->Dispose();
  view->Load({});
  EXPECT_FALSE(view->IsLoadingCompleted);
  Frames();
  backend->Answer(backend->Requests.size() - 1, "", R"({"error": "timeout"})");
  Frames(30);

  EXPECT_TRUE(view->IsLoadingCompleted);
  EXPECT_EQ(notices.All.size(), 1u);
  EXPECT_EQ(Rows().size(), 2u);
}

// The same tasks delivered again while a finger is on a row's button update the rows where they stand, so the tap
// lands; a delivery with another task makes the rows anew.
TEST_F(DailiesViewTest, ATapLandsThoughTheSameTasksAreDeliveredBetweenPressAndRelease) {
  const auto deliver = [this](std::string_view more) {
    Get<IMissionController>().GetDailyTasks();
    AnswerLast(fmt::format(R"({{"taskDetails": {{"timeToReset": 3600, "dailyTasks": {{
      "a": {{"taskID": 1, "progress": 3, "requirement": 3, "complete": true}},
      "b": {{"taskID": 2, "progress": 1, "requirement": 3}}{}}},
      "dailyRewards": {{"rewards": {{"1": {{"rewardList": [{{"type": "currency", "amount": 5}}]}}}}}}}}}})",
                           more));
    Frames(30);
  };
  const auto post = [this](engine::InputEvent::Kind kind, glm::vec2 point) {
    loop.Engine.GetWindow().Post({.Type = kind, .Position = point});
    Frames(1);
  };
  deliver("");
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  const auto row = std::ranges::find_if(rows, [](const auto& item) { return item->DailyTask()->TaskId == 1; });
  ASSERT_NE(row, rows.end());
  const glm::vec2 point =
      engine::RectTransform::Of((*row)->Node().FindDescendant("collect").Get())->ScreenRect().Center();

  post(engine::InputEvent::Kind::PointerDown, point);
  deliver("");
  EXPECT_EQ(Rows(), rows);
  const std::size_t sent = backend->Requests.size();
  post(engine::InputEvent::Kind::PointerUp, point);
  Frames();
  ASSERT_EQ(backend->Requests.size(), sent + 1);
  EXPECT_EQ(backend->Requests.back().EventKey(), "COLLECT_TASK_REWARD");

  deliver(R"(, "c": {"taskID": 3, "progress": 0, "requirement": 2})");
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_NE(Rows().front(), rows.front());
}

// What one daily pays is the same for every daily: a currency keeps the row, and the amount, of the first delivery that
// showed it, a later delivery adds only currencies not shown yet, and a delivery without dailies leaves the rows.
TEST_F(DailiesViewTest, PerDailyRewardsKeepTheirFirstRowsAndAddOnlyNewCurrencies) {
  const auto deliver = [this](std::string_view dailies) {
    Get<IMissionController>().GetDailyTasks();
    AnswerLast(fmt::format(R"({{"taskDetails": {{"timeToReset": 3600, "dailyTasks": {{{}}},
      "dailyRewards": {{"rewards": {{"1": {{"rewardList": [{{"type": "currency", "amount": 5}}]}}}}}}}}}})",
                           dailies));
    Frames(30);
  };
  const auto shown = [this] {
    std::string text;
    const auto panel = view->Node().FindDescendant("perDaily");
    for (const auto& row : panel->GetComponentsInChildren<DailyRewardItem>()) {
      text +=
          fmt::format("{}:{} ", row->CurrencyType() ? static_cast<int>(*row->CurrencyType()) : 0, row->AmountText());
    }
    return text;
  };
  const auto reward = [](std::string_view currency, int amount) {
    return fmt::format(R"({{"type": "currency", "currencyType": "{}", "amount": {}}})", currency, amount);
  };

  deliver(fmt::format(R"("a": {{"taskID": 1, "rewards": [{}, {}]}})", reward("sparks", 5), reward("sparks", 6)));
  EXPECT_EQ(shown(), "1:5 ");
  deliver(fmt::format(R"("a": {{"taskID": 1, "rewards": [{}, {}]}}, "b": {{"taskID": 2, "rewards": [{}]}})",
                      reward("credits", 7), reward("sparks", 9), reward("xp", 3)));
  EXPECT_EQ(shown(), "1:5 2:7 ");

  const test::LogCapture log;
  deliver("");
  EXPECT_EQ(shown(), "1:5 2:7 ");
  // A plain dailies line, written only in builds that log the dailies.
  EXPECT_THAT(log.Texts(LogType::Log),
              testing::Not(testing::Contains("Dailies 2.0: Unable to populate per daily rewards")));
}

// A reward row shows an icon only for a currency a daily pays in; an item row and a ticket show their amounts alone.
TEST_F(DailiesViewTest, RewardRowsShowIconsOnlyForTheirCurrencies) {
  // The item has an icon of its own, which its row still leaves out.
  sync.Put<items::GameItemsCollection>(
      R"([{"itemID": 7, "categoryID": 9, "starRating": 1, "iconID": "energy_battle"}])");
  Get<IMissionController>().GetDailyTasks();
  AnswerLast(R"({"taskDetails": {"timeToReset": 3600, "dailyTasks": {"a": {"taskID": 1}},
    "dailyRewards": {"rewards": {"1": {"rewardList": [
      {"type": "currency", "currencyType": "sparks", "amount": 5},
      {"type": "item", "itemID": 7, "itemCount": 2},
      {"type": "currency", "currencyType": "ticket_arena", "amount": 1},
      {"type": "currency", "currencyType": "xp", "amount": 40}]}}}}})");
  const auto shown = [this] {
    std::vector<std::string> rows;
    for (const auto& row :
         view->Node().FindDescendant("completionRewards")->GetComponentsInChildren<DailyRewardItem>()) {
      const auto icon = row->Node().FindDescendant("iconImage")->GetComponent<engine::Image>();
      rows.push_back(fmt::format("{}{}", row->AmountText(), icon->GetSprite() ? "*" : ""));
    }
    std::ranges::sort(rows);
    return rows;
  };
  // A currency row comes once its icon has, so the rows may stand in another order than their rewards.
  Frames(30);
  EXPECT_THAT(shown(), testing::ElementsAre("+2", "1", "40*", "5*"));
}

// The bonus for completed dailies follows the delivery's table: an open bonus is announced, a table with every bonus
// collected says so, and a delivery without a table leaves what was shown rather than claim that all are collected.
TEST_F(DailiesViewTest, TheCompletionBonusFollowsTheTableAndADeliveryWithoutOneLeavesIt) {
  const auto deliver = [this](std::string_view table) {
    Get<IMissionController>().GetDailyTasks();
    AnswerLast(fmt::format(R"({{"taskDetails": {{"timeToReset": 3600, "dailyTasks": {{
      "a": {{"taskID": 1, "objectives": [{{"use": "onBattle", "condition": {{"count": 3}}}}]}}}}{}}}}})",
                           table));
    Frames(30);
  };
  const auto shown = [this] {
    std::string headers;
    for (const char* id : {"progressHeader", "dailiesCompletedHeader", "checkBackText"})
      if (view->Node().FindDescendant(id)->ActiveSelf()) headers += fmt::format("{} ", id);
    return headers;
  };
  const struct {
    std::string_view Table;
    std::string_view Shown;
  } cases[] = {
      {R"(, "dailyRewards": {"rewards": {"1": {"rewardList": [{"type": "currency", "amount": 5}]}}})",
       "progressHeader "},
      {"", "progressHeader "},
      {R"(, "dailyRewards": {"rewards": {}})", "progressHeader "},
      {R"(, "dailyRewards": {"rewards": {"1": {"collected": true, "rewardList": []}}})",
       "dailiesCompletedHeader checkBackText "},
      {"", "dailiesCompletedHeader checkBackText "},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Table);
    deliver(each.Table);
    EXPECT_EQ(shown(), each.Shown);
  }
}

// The bonus ring offers its collect button once the next step is reached. A step at zero is reached from the start,
// as the missions badge counts it, so it can be collected before any daily is done.
TEST_F(DailiesViewTest, TheBonusRingOffersItsStepOnceReached) {
  const struct {
    std::string_view Done;
    std::string_view Steps;
    bool Offered;
    std::string_view Ring;
  } cases[] = {
      {"", R"("0": {"rewardList": []}, "3": {"rewardList": []})", true, ""},
      {"", R"("3": {"rewardList": []})", false, "threeSegmentCircle"},
      {R"("complete": true)", R"("1": {"rewardList": [], "collected": true}, "3": {"rewardList": []},
        "5": {"rewardList": []})",
       false, "threeSegmentCircle"},
      {R"("complete": true)", R"("1": {"rewardList": []}, "5": {"rewardList": []})", true, ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Steps);
    Get<IMissionController>().GetDailyTasks();
    AnswerLast(fmt::format(R"({{"taskDetails": {{"timeToReset": 3600, "dailyTasks": {{
      "a": {{"taskID": 1{}}}, "b": {{"taskID": 2}}}}, "dailyRewards": {{"rewards": {{{}}}}}}}}})",
                           each.Done.empty() ? "" : fmt::format(", {}", each.Done), each.Steps));
    Frames(30);
    const auto panel = view->Node().FindDescendant("overallProgress");
    EXPECT_EQ(panel->FindDescendant("collectButton")->ActiveSelf(), each.Offered);
    for (const char* ring : {"threeSegmentCircle", "fiveSegmentCircle"})
      EXPECT_EQ(panel->FindDescendant(ring)->ActiveSelf(), ring == each.Ring) << ring;
  }
}

}  // namespace
}  // namespace corvane::challenges
