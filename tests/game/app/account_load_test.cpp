/*
 * Runs the account load against a container of scripted services and a fake view controller, and
 * checks the order in which things were started and shown. Services, view changes and popups
 * append to one list of steps on Screens, so a test states its expectation as one sequence.
 * Screens also holds the cancellation source whose token the load is given, which lets a service
 * or the lounge ask for a restart in mid-load. The last test takes the lounge popups through a
 * running tutorial and a change of screen.
 */
#include "game/app/account_initializer.h"
#include "game/app/analytics/benchmark_controller.h"
#include "game/app/i_gs_initialize.h"
#include "game/app/i_view_controller.h"
#include "game/app/pending_popups_controller.h"
#include "game/app/shell_fixture.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::test {
namespace {

using namespace app;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what happens, for the services and popups too.
struct Screens final : Object, IViewController {
  explicit Screens(SignalBus& bus) { bus.Subscribe(this, &Screens::ChangeView); }

  States CurrentState() const override { return State; }
  void ChangeView(const ChangeViewSignal&) override {
    Steps.emplace_back("lounge");
    // The step is written before the cancellation, so a load cut short here still shows lounge as
    // its last step.
    if (RestartInLounge) Restart.Cancel();
  }
  void LoadBattleScene(int, Callback<void()>) override {}
  Async<> LoadBattleSceneAsync(int) override { return {}; }
  void UnloadBattleScene() override {}
  Async<> PreloadViews(States) override {
    Steps.emplace_back("views");
    return {};
  }

  States State = States::Lounge;
  std::vector<std::string> Steps;
  CancellationSource Restart;
  bool RestartInLounge = false;
};

// A service's script: how many starts fail before one succeeds, and whether each start also asks
// for a restart.
struct Plan {
  int Priority = 0;
  bool Blocking = true;
  int Failures = 0;
  bool Restarts = false;
};

// The letter makes each service a type of its own, so that one container can bind several, and it
// is also the step that the service writes.
template <char Name>
struct Service final : Object, IGSInitialize {
  Service(Plan plan, Screens& screens) : Planned(plan), Log(screens) {}

  int Priority() const override { return Planned.Priority; }
  bool IsInitialized() const override { return false; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return Planned.Blocking; }
  Async<bool> InitializeAsync() override {
    Log.Steps.emplace_back(1, Name);
    if (Planned.Restarts) Log.Restart.Cancel();
    // The count drops with each start, and zero or less is a success: with Failures = 2 the
    // results are false, false, true, which makes three steps.
    co_return Planned.Failures-- <= 0;
  }

  Plan Planned;
  Screens& Log;
};

/// Is owed once.
struct Popup final : Object, ILoungePopup {
  Popup(LoungePopupKind kind, std::string name, Screens& screens) : Place(kind), Name(std::move(name)), Log(screens) {}

  LoungePopupKind Kind() const override { return Place; }
  bool TryShow(Callback<void()> showNext) override {
    // A kept callback marks the popup as shown, so a second offer is refused.
    if (Close) return false;
    Close = std::move(showNext);
    Log.Steps.push_back(Name);
    return true;
  }

  LoungePopupKind Place;
  std::string Name;
  Screens& Log;
  Callback<void()> Close;
};

class AccountLoadTest : public testing::Test, public TestEngine {
 protected:
  AccountLoadTest() {
    Services->Bind<SignalBus>();
    Services->Bind<FakeTutorial>().As<FakeTutorial, tutorial::IFTUEController>();
    Services->Bind<Screens>().As<Screens, IViewController>();
    Services->Bind<AccountInitializer>();
    Services->Bind<PendingPopupsController>();
  }

  std::vector<std::string>& Steps() { return Services->Resolve<Screens>()->Steps; }
  std::vector<std::string> Load() {
    Await(Services->Resolve<AccountInitializer>()->InitializeAsync(Services->Resolve<Screens>()->Restart.Token()));
    return Steps();
  }

  LogCapture Logged;
  Owned<Container> Services = MakeOwned<Container>();
};

// The services are bound as e, b, c, d, a. Of the blocking ones a has the lowest number, and b and
// c share 0 and keep their binding order. The three failures of b and c are retried on the spot,
// while d, planned to fail nine times, is started once from the lounge and not again.
TEST_F(AccountLoadTest, StartsTheBlockingServicesByPriorityAndTheRestFromTheLounge) {
  Services->Bind<Service<'e'>>(Plan{.Priority = 2, .Blocking = false});
  Services->Bind<Service<'b'>>(Plan{.Failures = 2});
  Services->Bind<Service<'c'>>(Plan{.Failures = 1});
  Services->Bind<Service<'d'>>(Plan{.Priority = -9, .Blocking = false, .Failures = 9});
  Services->Bind<Service<'a'>>(Plan{.Priority = std::numeric_limits<int>::min()});
  EXPECT_THAT(Load(), ElementsAre("a", "b", "b", "b", "c", "c", "views", "lounge", "d", "e"));
}

// The load's stopwatch runs until the last start of all, made from the lounge; one that gives up ends it too.
TEST_F(AccountLoadTest, TheLoadIsMeasuredToItsLastStart) {
  const auto lines = [this] {
    std::vector<std::string> watched;
    for (const std::string& line : Logged.Texts(LogType::Log)) {
      if (line.contains("Initializing ") || line.contains("Reporting stopwatch")) watched.push_back(line);
    }
    return watched;
  };
  Services->Bind<Service<'a'>>(Plan{});
  Services->Bind<Service<'z'>>(Plan{.Blocking = false});
  BenchmarkController::StartWatch(BenchmarkController::Event_Keys::Track_ALD);
  Load();
  EXPECT_THAT(lines(), ElementsAre(testing::HasSubstr("Blocker: "), testing::HasSubstr("Initializing "),
                                   testing::HasSubstr("Reporting stopwatch: Track_ALD")));
}

// Failures are counted over all services together: a fails twice and then starts, and b's second
// failure is the fourth. Neither the views nor the lounge follow.
TEST_F(AccountLoadTest, TheFourthFailureOfAllEndsInTheNoticeThatQuits) {
  const Heard<ui::NoticePopupSignal> notices(*Services->Resolve<SignalBus>());
  Services->Bind<Service<'a'>>(Plan{.Failures = 2});
  Services->Bind<Service<'b'>>(Plan{.Failures = 2});
  EXPECT_THAT(Load(), ElementsAre("a", "a", "a", "b", "b"));
  EXPECT_EQ(notices.All.at(0).Message, "Errors/initializeDataRequestCapReached");
  notices.All.at(0).OnClose();
  EXPECT_TRUE(Engine.IsQuitting());
}

// A restart ends the load at its next test, or with a cancellation at its next frame wait, and never with a signal.
TEST_F(AccountLoadTest, ARestartEndsTheLoadAtItsNextTestOrFrameWait) {
  struct Case {
    std::vector<Plan> Blocking, Later;
    bool RestartInLounge;
    std::vector<std::string> Steps;
    std::string LastLine;
  };
  // In the second row the service fails as well as restarts, and its single step shows that the
  // retry is not reached. The 97 and 120 in the type names are the letters a and x.
  const Case cases[] = {
      {{Plan{.Restarts = true}, Plan{}}, {}, false, {"a"}, "Initializing Blocker: Service<(char)97>:0"},
      {{Plan{.Failures = 9, .Restarts = true}}, {}, false, {"a"}, "InitializeAsync Loop 0"},
      {{},
       {Plan{.Blocking = false, .Restarts = true}, Plan{.Blocking = false}},
       false,
       {"views", "lounge", "x"},
       "Initializing Service<(char)120>"},
      {{}, {Plan{.Blocking = false}}, true, {"views", "lounge"}, "Initialize Cancel Requested"},
      {{}, {}, true, {"views", "lounge"}, "Initialize Done Cancel Requested"},
  };
  for (const Case& c : cases) {
    // Each case needs an uncancelled source and its own set of services, so the container is
    // replaced and wired again as in the fixture, without the popups.
    Services = MakeOwned<Container>();
    Services->Bind<SignalBus>();
    Services->Bind<FakeTutorial>().As<FakeTutorial, tutorial::IFTUEController>();
    Services->Bind<Screens>().As<Screens, IViewController>();
    Services->Bind<AccountInitializer>();
    if (!c.Blocking.empty()) Services->Bind<Service<'a'>>(c.Blocking[0]);
    if (c.Blocking.size() > 1) Services->Bind<Service<'b'>>(c.Blocking[1]);
    if (!c.Later.empty()) Services->Bind<Service<'x'>>(c.Later[0]);
    if (c.Later.size() > 1) Services->Bind<Service<'y'>>(c.Later[1]);
    Services->Resolve<Screens>()->RestartInLounge = c.RestartInLounge;
    const Heard<ui::NoticePopupSignal> notices(*Services->Resolve<SignalBus>());
    const Heard<ui::BlockerSignal> blockers(*Services->Resolve<SignalBus>());
    // The capture lasts for the whole test, so these counts separate this case's lines from those
    // of the cases before.
    const size_t linesBefore = Logged.Texts(LogType::Log).size();
    const size_t errorsBefore = Logged.Texts(LogType::Error).size();

    // The load is held and stepped by frames instead of awaited, because it may end in a
    // cancellation.
    const Async<> load =
        Services->Resolve<AccountInitializer>()->InitializeAsync(Services->Resolve<Screens>()->Restart.Token());
    Frames(3);
    ASSERT_TRUE(load.IsDone());
    EXPECT_EQ(Steps(), c.Steps) << c.LastLine;
    EXPECT_THAT(notices.All, IsEmpty()) << c.LastLine;
    // A load stopped among the blocking services has one step and has sent one blocker signal; one
    // that got as far as the lounge has sent two.
    EXPECT_EQ(blockers.All.size(), c.Steps.size() > 1 ? 2U : 1U) << c.LastLine;
    const std::vector<std::string> lines = Logged.Texts(LogType::Log);
    ASSERT_GT(lines.size(), linesBefore);
    EXPECT_THAT(lines.back(), testing::EndsWith(c.LastLine));
    EXPECT_EQ(Logged.Texts(LogType::Error).size(), errorsBefore) << c.LastLine;
  }
}

TEST_F(AccountLoadTest, ARunningTutorialChoosesTheNextScreen) {
  Services->Resolve<FakeTutorial>()->InProgress = true;
  EXPECT_THAT(Load(), ElementsAre("views"));
  EXPECT_EQ(Services->Resolve<FakeTutorial>()->Continued, 1);
}

TEST_F(AccountLoadTest, LoungePopupsWaitForTheTutorialAndComeOneAtATimeInTheLoungeOnly) {
  Services->Bind<Popup>(LoungePopupKind::LoginCalendar, "calendar").As<ILoungePopup>();
  Services->Bind<Popup>(LoungePopupKind::News, "news").As<ILoungePopup>();
  Services->Bind<Popup>(LoungePopupKind::CommanderName, "name").As<ILoungePopup>();
  // The index is the binding order: 0 calendar, 1 news, 2 name. The popup must have been shown
  // before, since TryShow is what fills in its callback.
  const auto close = [&](size_t binding) { Services->ResolveAll<ILoungePopup>().at(binding).As<Popup>()->Close(); };
  FakeTutorial& tutorial = *Services->Resolve<FakeTutorial>();

  tutorial.InProgress = true;
  Services->Resolve<PendingPopupsController>()->ShowPendingPopups();
  Services->Resolve<PendingPopupsController>()->ShowPendingPopups();
  EXPECT_THAT(Steps(), IsEmpty());
  tutorial.InProgress = false;
  // Setting the flag tells nobody, so the exit is raised by hand.
  tutorial.OnChangedTutorialExited();
  EXPECT_THAT(Steps(), ElementsAre("name"));

  // Closing name in the lounge brings news, although calendar was bound first. Closing news in the
  // shop brings nothing, so calendar is not shown.
  close(2);
  Services->Resolve<Screens>()->State = States::Shop;
  close(1);
  EXPECT_THAT(Steps(), ElementsAre("name", "news"));
}

}  // namespace
}  // namespace corvane::test
