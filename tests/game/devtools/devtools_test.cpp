/*
 * Exercises the tools for testers and developers: the debug panel, the persistent counter, the
 * request breaker, the log controller, the scene driver and the tutorial viewer. Most of them talk
 * over the project's signal bus, so the tests fire signals into it or listen to it with recorders
 * that start hearing when they are constructed. Time is advanced by the test project, which makes
 * delays and timeouts exact. Preferences, counter files and log paths lie in a temporary folder
 * that belongs to each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/container.h"
#include "core/signal_bus.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "game/app/analytics/button_click_reporter.h"
#include "game/app/log/log_controller.h"
#include "game/app/shell_fixture.h"
#include "game/app/version_information.h"
#include "game/devtools/debug_panel.h"
#include "game/devtools/persistent_counter.h"
#include "game/devtools/request_breaker.h"
#include "game/devtools/test_utils.h"
#include "game/devtools/testing_panels.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/log_capture.h"
#include "support/test_project.h"

namespace corvane::devtools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DevToolsTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so Platform already exists although it is
  // declared further down.
  DevToolsTest() { Project.Services().BindValue(Platform); }

  /// The labels of the buttons that the panel shows, in order.
  std::vector<std::string> Shown(const DebugPanel& panel) const {
    std::vector<std::string> labels;
    const Ref<engine::SceneObject> list = panel.Node().FindDescendant("listContent");
    // Labels of inactive objects are included, so the result does not depend on what is visible at
    // the moment.
    for (const Ref<engine::Label>& label : list->GetComponentsInChildren<engine::Label>(engine::Inactive::Include)) {
      labels.push_back(label->Text());
    }
    return labels;
  }

  // A frame passes between creating the panel and opening it, so its components have started
  // before Open fills the list.
  Ref<DebugPanel> MakePanel() {
    const Ref<DebugPanel> panel = engine::Instantiate<DebugPanel>("devtools/debug_panel");
    Project.Frames();
    panel->Open();
    return panel;
  }

  // Requests travel over the bus, as they do from any other sender; the panel is never called
  // directly.
  void Send(DebugRequest request) { Project.Bus().Fire(DebugPanel::Signal{{std::move(request)}}); }

  // The order of these three members matters: Platform is built from the project's clock and the
  // folder's path, so both must come before it. Destruction runs the other way round, and the
  // platform services go first.
  test::TestProject Project;
  platform::TemporaryFolder Folder;
  Shared<platform::PlatformServices> Platform =
      MakeShared<platform::PlatformServices>(Project.Clock, platform::PlatformOptions{Folder.Path()});
};

TEST_F(DevToolsTest, ThePanelListsItsGroupsAndFilesEachEntryUnderOne) {
  const Ref<DebugPanel> panel = MakePanel();
  std::vector<std::string> groups = Shown(*panel);
  // Every group contributes two labels, its button and then its name, so 16 labels are 8 groups.
  // Even indices hold the buttons, odd ones the names.
  ASSERT_EQ(groups.size(), 16u);
  EXPECT_EQ(groups[0], "View (0)");
  EXPECT_EQ(groups[1], "Errors");
  EXPECT_EQ(groups[15], "Undefined");

  // A new group shows at once, at the end; another entry of a known group waits for the next rebuild.
  Send({.group = "Audio", .text = "Mute", .description = "All sounds"});
  Send({.group = DebugPanel::Requests, .text = "Print", .description = "Counts"});
  groups = Shown(*panel);
  ASSERT_EQ(groups.size(), 18u);
  EXPECT_EQ(groups[16], "View (1)");
  EXPECT_EQ(groups[17], "Audio");
  // Index 6 is the button of the fourth group, Requests. It still says 0 although the entry has
  // been filed, because only a new group redraws the list at once.
  EXPECT_EQ(groups[6], "View (0)");
  // Going back to the groups rebuilds the list, and the count catches up.
  panel->BackToGroups();
  EXPECT_EQ(Shown(*panel)[6], "View (1)");

  // The same description replaces its entry in place; a blank group is "Undefined".
  Send({.group = "Audio", .text = "Unmute", .description = "All sounds"});
  Send({.group = "  ", .text = "Lost", .description = "Nowhere"});
  // One entry is left after two requests, because the group and the description together identify
  // it; the text is free to change.
  EXPECT_THAT(panel->EntriesOf("Audio"), ElementsAre("All sounds"));
  EXPECT_THAT(panel->EntriesOf(DebugPanel::Undefined), ElementsAre("Nowhere"));

  panel->ActivateGroup("Audio");
  // An opened group shows the button text of each entry first and its description second.
  EXPECT_THAT(Shown(*panel), ElementsAre("Unmute", "All sounds"));
  // A removal needs no text, since the group and description are enough to find the entry. The
  // open group must lose it at once, without a rebuild by hand.
  Send({.group = "Audio", .description = "All sounds", .action = DebugRequest::EAction::Remove});
  EXPECT_TRUE(Shown(*panel).empty());
}

TEST_F(DevToolsTest, TheTestersAddressIsStoredOnlyWhenValidAndANewOneResetsTheAccountNumber) {
  const Ref<DebugPanel> panel = MakePanel();
  platform::Preferences& preferences = Platform->Preferences;
  panel->SetDebugEmail("not an address");
  // The key must be absent, not merely empty: a refused address leaves no trace in the
  // preferences.
  EXPECT_FALSE(preferences.HasKey(DebugPanel::EmailKey));

  panel->SetDebugEmail("tester@example.com");
  EXPECT_EQ(preferences.GetString(DebugPanel::EmailKey), "tester@example.com");
  preferences.SetInt(DebugPanel::AccountNumberKey, 4);
  // Storing the same address again is no change, so the account number 4 has to survive it.
  panel->SetDebugEmail("tester@example.com");
  EXPECT_EQ(preferences.GetInt(DebugPanel::AccountNumberKey), 4);
  panel->SetDebugEmail("other@example.com");
  EXPECT_EQ(preferences.GetString(DebugPanel::EmailKey), "other@example.com");
  // The number belongs to the address it was counted for, so a different address starts again at
  // 0.
  EXPECT_EQ(preferences.GetInt(DebugPanel::AccountNumberKey), 0);
}

TEST_F(DevToolsTest, TheCounterWarnsOfARepeatWithinFourSecondsAndKeepsItsCountsAcrossRuns) {
  test::LogCapture log;
  test::Heard<DebugPanel::Signal> registrations(Project.Bus());
  {
    // The inner scope ends the first counter before the second one opens the same folder, which
    // stands for a restart of the program.
    PersistentCounter counter(Folder.Path(), Project.Bus());
    counter.Trigger("GS.Events.GET_TASKS");
    Project.Seconds(2);
    counter.Trigger("GS.Events.GET_TASKS");
    // The calls come at 0, 2 and 7 seconds. The gaps are 2 and 5 seconds, so only the second call
    // is a repeat within the limit of 4.
    Project.Seconds(5);
    counter.Trigger("GS.Events.GET_TASKS");
    // The counter registers an event with the debug panel on its first call only; three calls give
    // one registration.
    EXPECT_EQ(registrations.All.size(), 1u);
    EXPECT_THAT(log.Texts(LogType::Warning),
                ElementsAre(HasSubstr("GS.Events.GET_TASKS called in less than 4 seconds.")));
    EXPECT_THAT(counter.Report(), ElementsAre(HasSubstr("GET_TASKS Total:3 Session:3.")));
    counter.Dispose();
  }
  PersistentCounter again(Folder.Path(), Project.Bus());
  EXPECT_EQ(again.OverallCount("GS.Events.GET_TASKS"), 3);
  // The total is read back from the folder, while the session count starts at 0 in each new
  // counter.
  EXPECT_EQ(again.SessionCount("GS.Events.GET_TASKS"), 0);
  again.Trigger("GS.Events.GET_TASKS");
  // The one warning is still that of the first run. No time has passed since the last call there,
  // so the moment of a call is evidently not carried over to the next counter.
  EXPECT_EQ(log.Texts(LogType::Warning).size(), 1u);
}

TEST_F(DevToolsTest, ACounterFileOfNullStopsTheCountingAndAnUnreadableOneStartsAnew) {
  test::Heard<DebugPanel::Signal> registrations(Project.Bus());
  // The text null is valid JSON, unlike the broken text further down, and switches the counter off
  // instead of resetting it.
  platform::WriteFileAtomically(Folder.Path() / PersistentCounter::FileName, "null");
  PersistentCounter stopped(Folder.Path(), Project.Bus());
  stopped.Trigger("A");
  EXPECT_EQ(stopped.OverallCount("A"), 0);
  EXPECT_TRUE(registrations.All.empty());
  stopped.Dispose();
  // Disposing a stopped counter must not write, or the file would lose its null and counting would
  // resume on the next run.
  EXPECT_EQ(platform::ReadFile(Folder.Path() / PersistentCounter::FileName), "null");

  platform::WriteFileAtomically(Folder.Path() / PersistentCounter::FileName, "{broken");
  test::LogCapture log;
  PersistentCounter fresh(Folder.Path(), Project.Bus());
  fresh.Trigger("A");
  // Text that cannot be parsed counts as no history, so the first call brings the total to 1.
  EXPECT_EQ(fresh.OverallCount("A"), 1);
}

TEST_F(DevToolsTest, TheBreakerFailsAboutOneRequestInTenAndReportsEachLikeTheBackend) {
  // The fixed seed makes the sequence of failures repeatable from run to run.
  RequestBreaker breaker(Random(7), Project.Bus());
  int failures = 0;
  for (int request = 0; request < 2000; ++request) {
    // The value -1 lies outside the permitted range, so a call that left the pause unset would
    // fail the next check.
    double pause = -1;
    failures += breaker.DidRequestFail({}, "GET_TASKS", pause);
    ASSERT_GE(pause, 0);
    ASSERT_LE(pause, RequestBreaker::LongestPause);
  }
  // One in ten of 2000 is 200, and the spread of such a count is about 13. Bounds 60 away on
  // either side hold for nearly any seed while still catching a rate that is clearly different.
  EXPECT_GT(failures, 140);
  EXPECT_LT(failures, 260);
  // The breaker reports its failures with a delay. The recorders below are created only after this
  // half second and still must hear every failure, which shows that none was reported earlier.
  Project.Seconds(0.5);

  const test::Heard<ui::NoticePopupSignal> notices(Project.Bus());
  const test::Heard<ui::BlockerSignal> blockers(Project.Bus());
  Project.Seconds(1);
  // Each failure gives exactly one notice and one blocker signal, so both counts must equal the
  // number of failed requests.
  ASSERT_EQ(static_cast<int>(notices.All.size()), failures);
  EXPECT_EQ(notices.All.front().Error->Code, "Random Failure GET_TASKS failed.");
  EXPECT_EQ(notices.All.front().Error->Message, "This was randomly selected for failure. ");
  ASSERT_EQ(static_cast<int>(blockers.All.size()), failures);
  EXPECT_EQ(blockers.All.front().Status, ui::BlockerStatus::Failed);
  EXPECT_EQ(blockers.All.front().Caller, "RequestBreaker");
}

TEST_F(DevToolsTest, TheLogControllerKeepsTheConsolesSwitchAndWritesTheTrailOfClicks) {
  app::LogController logs(Project.Bus(), Platform, Share(app::VersionInformation{}), {}, {}, {});
  EXPECT_FALSE(logs.ShowDebugConsole());
  // Only 1 means on: a stored 2 reads as off, just like a missing key.
  Platform->Preferences.SetInt(app::LogController::ShowDebugConsolePersistentKey, 2);
  EXPECT_FALSE(logs.ShowDebugConsole());
  logs.SetShowDebugConsole(true);
  EXPECT_TRUE(logs.ShowDebugConsole());
  EXPECT_EQ(Platform->Preferences.GetInt(app::LogController::ShowDebugConsolePersistentKey), 1);

  test::LogCapture log;
  // The first click arrives as a signal and the next two by direct call, and all must give the
  // same form of line. A signal that does not mention clickable is logged as True, and an empty
  // context leaves out its part of the line.
  Project.Bus().Fire(app::ButtonClickedSignal{.Id = "Shop", .View = app::States::Lounge});
  logs.ReportButtonClick("Shop", app::States::Lounge, "tab2", false);
  logs.ReportButtonClick("Shop", app::States::Lounge, "", true);
  EXPECT_THAT(log.Texts(LogType::Log),
              ElementsAre("CustomLog: ButtonClick in view:Lounge, id:Shop, clickable:True",
                          "CustomLog: ButtonClick in view:Lounge, id:Shop, clickable:False, context:tab2",
                          "CustomLog: ButtonClick in view:Lounge, id:Shop, clickable:True"));

  const auto lines = logs.GameInfoProvider();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().first, "VERSION");
  // A default VersionInformation gives zeros and the name Default, so no build data is needed
  // here.
  EXPECT_EQ(lines.front().second, "v.0.0.0.0 - Default");
}

TEST_F(DevToolsTest, AMailedLogSaysSoAndWhereTheWholeLogLies) {
  app::LogController logs(Project.Bus(), Platform, Share(app::VersionInformation{}), {}, {}, {});
  const test::Heard<ui::NoticePopupSignal> notices(Project.Bus());
  const std::string file = (Folder.Path() / "console_log.txt").string();
  // The callback is invoked directly with the path, so no mail has to be sent for the notice to
  // appear.
  logs.EmailCallback(file);
  ASSERT_EQ(notices.All.size(), 1U);
  const ui::NoticePopupSignal& notice = notices.All.front();
  // Headline and message are localisation keys; the path travels apart from them as the parameter
  // FILE, for the translated text to place.
  EXPECT_EQ(notice.Headline, "Notices/email-sent");
  EXPECT_EQ(notice.Message, "Notices/emailReportMessage");
  EXPECT_FALSE(notice.IsError);
  EXPECT_THAT(notice.LocaParams, ElementsAre(std::pair<std::string, std::string>{"FILE", file}));
}

/// A wait started from a function of its own, which the timeout's message is to name.
[[gnu::noinline]] Async<> WaitForWhatNeverComes(std::shared_ptr<TestUtils::Condition> condition) {
  // The attribute keeps this function from being merged into its caller, where its name would
  // vanish from the place reported by the timeout.
  return TestUtils::WaitFor(std::move(condition));
}

TEST_F(DevToolsTest, AWaitThatTimesOutSaysWhatItWaitedForAndWhereItWasStarted) {
  Project.Build(R"(<Object>
                     <Object id="panel">
                       <Object id="plain"/>
                       <Label id="hidden" active="false" literal="true" text="Ready"/>
                       <Label id="shown" literal="true" text="Busy"/>
                     </Object>
                   </Object>)");
  // Pairs a condition with the words by which it must describe itself, including why it was not
  // met where it can tell.
  struct Case {
    std::shared_ptr<TestUtils::Condition> condition;
    std::string said;
  };
  // No row can come true in this scene. The hidden label has the right text but is inactive, the
  // shown one is active with other text, and plain/panel turns the real path panel/plain round.
  std::vector<Case> cases{
      {TestUtils::BoolCondition([] { return false; }, "never"), "BoolCondition(never)"},
      {TestUtils::ButtonAccessible("nowhere"), "Button nowhere not found"},
      {TestUtils::ButtonAccessible("panel/plain"), "GameObject panel/plain does not have a Button component attached"},
      {TestUtils::LabelTextAppeared("nowhere", "Ready"), "Label object nowhere does not exist"},
      {TestUtils::LabelTextAppeared("hidden", "Ready"), "Label object hidden is inactive"},
      {TestUtils::LabelTextAppeared("shown", "Ready"), "Label shown\n text expected: Ready,\n actual: Busy"},
      {TestUtils::ObjectAppeared("plain/panel"), "ObjectAppeared(plain/panel)"},
      {TestUtils::ObjectAppeared("nowhere"), "ObjectAppeared(nowhere)"},
      {TestUtils::ObjectAnimationPlaying("nowhere", "Walk"), "ObjectAnimationPlaying 'nowhere'"},
      {TestUtils::SceneLoaded("Nowhere"), "SceneLoaded 'Nowhere'"},
      {TestUtils::ObjectAppeared<DebugPanel>(), "ObjectAppeared 'corvane::devtools::DebugPanel'"},
  };
  std::vector<Async<>> waits;
  waits.reserve(cases.size());
  // All waits start at the same moment, so a single pass of the clock brings them all to their
  // timeout together.
  for (const Case& c : cases) waits.push_back(WaitForWhatNeverComes(c.condition));
  // One second before the limit every wait must still be pending; a condition that failed at once
  // would be caught here.
  Project.Seconds(TestUtils::StartDelay + TestUtils::WaitTimeout - 1);
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(waits[i].IsDone()) << cases[i].said;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    try {
      Project.Await(waits[i], 5);
      // This line is reached only when the wait ends without throwing, which the test must count
      // as a failure of its own.
      ADD_FAILURE() << cases[i].said << ": the wait did not time out";
    } catch (const std::runtime_error& error) {
      const std::string message = error.what();
      // The message has a fixed order: the timeout, the condition's own words, then the place of
      // the start on a new line.
      EXPECT_THAT(message, ::testing::StartsWith("Operation timed out: " + cases[i].said + "\n  at ")) << message;
      EXPECT_THAT(message, HasSubstr("WaitForWhatNeverComes")) << message;
    }
  }
}

TEST_F(DevToolsTest, TheDriverFindsActiveObjectsByNameOrPathAndPressesAButtonWhereverItLies) {
  const Ref<engine::SceneObject> panel(Project.Build(R"(<Object>
                                                          <Object id="panel">
                                                            <Button id="ok"/>
                                                            <Label id="count" literal="true" text="Pressed 0"/>
                                                          </Object>
                                                        </Object>)"));
  const Ref<engine::Label> count = panel->FindDescendant("count")->GetComponent<engine::Label>();
  int presses = 0;
  // The handler captures the local count and label by reference, so both have to outlive every
  // click in this test.
  panel->FindDescendant("ok")->GetComponent<engine::Button>()->OnClick +=
      {panel, [&] { count->SetText(fmt::format("Pressed {}", ++presses)); }};
  // A name that never existed has gone at the first check, after the start's delay.
  const Async<> gone = TestUtils::WaitFor(TestUtils::ObjectDisappeared("neverThere"));
  Project.Seconds(TestUtils::StartDelay - 0.5);
  // The condition already holds, yet nothing is checked until the start's delay is over.
  EXPECT_FALSE(gone.IsDone());
  Project.Await(gone, 1);

  // The button is on no canvas, so no finger could reach it: the driver clicks it all the same.
  // Each of its two waits begins with the start's delay.
  Project.Await(TestUtils::Press("panel/ok"), 2 * TestUtils::StartDelay + 1);
  Project.Await(TestUtils::AssertLabel("count", "Pressed 1"), 5);
  TestUtils::ClickButton("ok");
  // ClickButton acts at once: the second press is counted with no frame or wait in between.
  EXPECT_EQ(presses, 2);

  // A label that reads so only after a while is taken at the next check.
  const Async<> assert = TestUtils::AssertLabel("count", "Pressed 3");
  // Meanwhile the label still reads "Pressed 2", so the pending check has to go on polling instead
  // of failing.
  Project.Seconds(2);
  TestUtils::ClickButton("ok");
  Project.Await(assert, 2);
}

TEST_F(DevToolsTest, TheTutorialsStateViewerKeepsEveryHookButEmptyNewestFirst) {
  test::FakeTutorial tutorial;
  // The tutorial is marked as running before the viewer is built on it, so the viewer starts out
  // incomplete.
  tutorial.InProgress = true;
  const FTUE_State_Viewer viewer(tutorial, Project.Bus());
  EXPECT_FALSE(viewer.Complete());
  using tutorial::TutorialHooks;
  for (const TutorialHooks hook :
       {TutorialHooks::Quest_Viewed, TutorialHooks::Empty, TutorialHooks::QuestLines_Loaded}) {
    Project.Bus().Fire(tutorial::TutorialSignal{hook});
  }
  // Three signals were fired, but Empty is skipped, and the later of the other two comes first.
  EXPECT_THAT(viewer.Hooks(), ElementsAre(TutorialHooks::QuestLines_Loaded, TutorialHooks::Quest_Viewed));
  EXPECT_EQ(viewer.LastHook(), TutorialHooks::QuestLines_Loaded);
  // Hooks reach the viewer over the bus, whereas the step and the completion come from callbacks
  // of the tutorial itself; it has to follow both sources.
  tutorial.OnChangedTutorialStep(tutorial::ETutorialState::Quests);
  tutorial.OnTutorialCompleted();
  EXPECT_EQ(viewer.State(), tutorial::ETutorialState::Quests);
  EXPECT_TRUE(viewer.Complete());
}

}  // namespace
}  // namespace corvane::devtools
