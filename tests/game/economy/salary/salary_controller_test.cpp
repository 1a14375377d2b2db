/*
 * Drives the real salary controller against a fake backend and watches what it announces: details
 * received or failed, notices to the player, blocker signals and the freeze popup. A test makes a
 * call, answers the request it caused, then compares counters and recorded signals. Requests and
 * answers need frames to pass, so the order of calls and frames matters.
 */
#include "game/economy/salary/salary_controller.h"

#include <gmock/gmock.h>

#include "../../app/shell_fixture.h"
#include "../../items/items_fixture.h"
#include "game/app/view_signals.h"
#include "game/backend/backend_signals.h"
#include "game/economy/salary/freeze_salary_popup.h"
#include "game/economy/salary/salary_service.h"
#include "game/economy/salary/salary_signals.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::economy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SalaryControllerTest : test::ItemsFixture {
  SalaryControllerTest() {
    BindPlayerServices();
    container->Bind<SalaryService>();
    container->Bind<SalaryController>().As<ISalaryController>();
    // The counters are already zero here, since member initialisers run before the constructor's
    // body. Both handlers count calls only, so a test can tell one announcement from two.
    Salary().OnSalaryDetailsReceived += {this, [this](const Shared<PlayerSalaryDetails>&) { ++received; }};
    Salary().OnSalaryDetailsFailed += {this, [this] { ++failed; }};
  }

  ISalaryController& Salary() { return Get<ISalaryController>(); }

  // The frames before let the call send its request, and those after let the answer reach the
  // handlers. At least one request must exist, or the index wraps around.
  void AnswerLast(std::string_view scriptData, std::string_view errors) {
    Frames();
    backend->Answer(backend->Requests.size() - 1, scriptData, errors);
    Frames();
  }

  std::vector<std::string> NoticeCodes() const {
    std::vector<std::string> codes;
    codes.reserve(notices.All.size());
    for (const auto& notice : notices.All) codes.push_back(notice.Error.Code);
    return codes;
  }

  test::Heard<backend::UnhandledErrorSignal> notices{bus};
  int received = 0;
  int failed = 0;
};

// A screen that waits for the details must hear that they will not come, and the player must be told why.
TEST_F(SalaryControllerTest, RefusedDetailsAreToldToThePlayerAndToTheScreen) {
  Salary().GetSalaryRewardDetails(false);
  AnswerLast(R"({"currentRank": 4, "rewards": {"clips": [{"rank": 4, "isOwned": true, "percentFilled": 100}],
                 "clipsUnlockedByPlayer": 1}})",
             "");
  ASSERT_EQ(received, 1);
  const Shared<PlayerSalaryDetails> shown = Salary().RewardsDetails();

  // Passing true announces the held details before any answer, which makes the count 2, and still
  // sends a request for the refusal below to answer.
  Salary().GetSalaryRewardDetails(true);
  EXPECT_EQ(received, 2) << "the details held are announced at once";
  AnswerLast("", R"({"error": "lb-not-found"})");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(received, 2);
  EXPECT_THAT(NoticeCodes(), ElementsAre("lb-not-found"));
  EXPECT_EQ(Salary().RewardsDetails(), shown) << "a refusal keeps the details held";
}

// Another instance pays by another table: the details held go at once, and new ones are asked for shortly after.
TEST_F(SalaryControllerTest, ASegmentSwitchDropsTheDetailsAndAsksAgainShortlyAfter) {
  Salary().GetSalaryRewardDetails(false);
  AnswerLast(R"({"currentRank": 4, "rewards": {"clips": [{"rank": 4, "isOwned": true, "percentFilled": 100}],
                 "clipsUnlockedByPlayer": 1}})",
             "");
  ASSERT_TRUE(Salary().RewardsDetails());
  const auto asked = [&] {
    return std::ranges::count_if(backend->Requests, [](const platform::BackendRequest& request) {
      return request.EventKey() == "GET_SALARY_DETAILS";
    });
  };
  // The first load already asked once, so later counts are compared with this baseline.
  const auto before = asked();

  Get<backend::ICharacterController>().OnSegmentSwitched("second");
  // No frame has run since the switch: the details must be gone by the time the call returns.
  EXPECT_FALSE(Salary().RewardsDetails());
  EXPECT_FALSE(Salary().SalaryDetails());
  Frames();
  EXPECT_EQ(asked(), before);
  // A countdown ends a second after its last second is over.
  loop.Seconds(3);
  Frames();
  // Exactly one more: the countdown must not ask again within the three seconds.
  EXPECT_EQ(asked(), before + 1);
}

TEST_F(SalaryControllerTest, AClosedFeatureFailsTheDetailsWithoutANotice) {
  container->Bind<test::ClosedFeatures>().As<app::IFeatureController>();
  Salary().GetSalaryRewardDetails(false);
  // No answer is given here; the failure has to come without the backend, so that a waiting screen
  // still hears an end.
  Frames();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(received, 0);
  EXPECT_THAT(notices.All, IsEmpty());
}

// A claim lowers the blocker only as often as its request raised it, or the blocker of another request would go.
TEST_F(SalaryControllerTest, AClaimLowersTheBlockerAsOftenAsItRaisedIt) {
  const test::Heard<ui::BlockerSignal> reports{bus};
  Salary().ClaimSalary();
  AnswerLast("{}", "");
  // Loading counts as raising and any other status as lowering. Signals marked IgnoreBlocker are
  // left out, as they would upset the balance.
  const auto counted = [&](bool starts) {
    return std::ranges::count_if(reports.All, [starts](const ui::BlockerSignal& report) {
      return !report.IgnoreBlocker && (report.Status == ui::BlockerStatus::Loading) == starts;
    });
  };
  EXPECT_EQ(counted(true), 1);
  EXPECT_EQ(counted(false), 1);
}

// The notice of a freeze stands alone: the options do not fade out under it.
TEST_F(SalaryControllerTest, AFreezeBoughtOrAScreenChangeTakesTheFreezeOptionsAwayAtOnce) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  // The popup's parent is bound before the popup manager is resolved and the first signal opens
  // anything.
  container->BindInstance(canvas).WithId(ui::PopupParentId);
  ui::BindPopup<FreezeSalaryPopup>(*container, "salary/freeze_popup");
  auto& popups = Get<ui::PopupManager<FreezeSalaryPopup>>();

  // Each pass opens the popup anew, so the second also shows that it can open again after a
  // purchase closed it.
  for (const bool bought : {true, false}) {
    SCOPED_TRACE(bought ? "bought" : "a screen change");
    bus.Fire(OpenSalaryFreezePopupSignal{.Segment = {.From = 1, .To = 3}});
    Frames(30);
    ASSERT_TRUE(popups.Current());
    if (bought) {
      bus.Fire(CloseSalaryFreezePopupSignal{});
    } else {
      // Even a change to the salary screen itself closes the options.
      bus.Fire(app::ChangeViewSignal{.State = app::States::Salary});
    }
    Frames();
    EXPECT_FALSE(popups.Current());
    // Inactive objects are searched too, so a popup that was merely hidden, with Current() already
    // empty, would fail here.
    EXPECT_FALSE(canvas->GetComponentInChildren<FreezeSalaryPopup>(engine::Inactive::Include));
  }
}

}  // namespace
}  // namespace corvane::economy
