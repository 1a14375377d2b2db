/*
 * Drives the analytics controller with signals, player facts and a simulated clock, and compares
 * the events and properties that reach a recording sink as plain text. The sink starts out not
 * ready, so a test calls Connect before the reports it wants recorded. BenchmarkController is
 * reached through static calls, and its stopwatches report into the same sink. The last test needs
 * no controller and checks the start-up warning on a sink of its own.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/signal_bus.h"
#include "engine/render/render_system.h"
#include "game/app/analytics/analytics_controller.h"
#include "game/app/analytics/analytics_service_check.h"
#include "game/app/analytics/benchmark_controller.h"
#include "game/app/version_information.h"
#include "game/app/view_signals.h"
#include "game/economy/model/balance_signals.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::app {
namespace {

using Lines = std::vector<std::string>;

/// Keeps each event as "Name a=1 b=2".
struct RecordingSink final : platform::IAnalyticsSink {
  platform::ServiceStatus CheckDependencies() override { return Status; }
  void SetDebugLogging() override { Debugging = true; }
  bool IsReady() const override { return Ready; }
  void LogEvent(std::string_view name, const platform::EventParameters& parameters) override {
    std::string& line = Events.emplace_back(name);
    for (const auto& parameter : parameters) {
      std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.Name, value); }, parameter.Value);
    }
  }
  // A property without a value is written as none, which tells a property that was cleared from
  // one that was left alone.
  void SetUserProperty(std::string_view name, const std::optional<std::string>& value) override {
    Properties.push_back(fmt::format("{}={}", name, value.value_or("none")));
  }
  void SetUserId(std::string_view id) override { Properties.push_back(fmt::format("user {}", id)); }

  platform::ServiceStatus Status = platform::ServiceStatus::Available;
  bool Debugging = false;
  bool Ready = false;
  Lines Events, Properties;
};

/// Keeps the keys and user ids as "key=value" and "user id".
struct RecordingCrashes final : platform::ICrashSink {
  void EnableCapture(size_t) override {}
  void ReportNonFatal(std::string_view) override {}
  void SetCustomKey(std::string_view key, std::string_view value) override {
    Settings.push_back(fmt::format("{}={}", key, value));
  }
  void SetUserId(std::string_view id) override { Settings.push_back(fmt::format("user {}", id)); }

  Lines Settings;
};

struct FakePlayer final : IAnalyticsPlayer {
  Facts Read() override { return Now; }
  void SetPushToken(const std::string&) override {}

  Facts Now;
};

class AnalyticsTest : public testing::Test {
 protected:
  AnalyticsTest() {
    // The services take ownership of both sinks. The raw members are for looking at them, stay
    // valid while Services holds them, and must not be deleted here.
    Services->Telemetry.Analytics.reset(Sink);
    Services->Telemetry.Crashes.reset(Crashes);
    Analytics = MakeOwned<AnalyticsController>(Bus, Services, MakeShared<VersionInformation>(), Player);
    Analytics->Initialize();
  }

  // Frames are run after the flag is set so that the controller can notice it. Properties sent on
  // connecting are forgotten, but events are kept, so a test can see whether an early one was sent
  // late.
  void Connect() {
    Sink->Ready = true;
    Engine.Frames();
    Sink->Properties.clear();
  }

  // The order of the members matters: Services is built from the engine's clock and the folder,
  // and Analytics, declared last, is destroyed before the bus, the player and the services it was
  // given.
  test::TestEngine Engine;
  platform::TemporaryFolder Folder;
  Shared<platform::PlatformServices> Services =
      MakeShared<platform::PlatformServices>(Engine.Clock, platform::PlatformOptions{Folder.Path()});
  RecordingSink* Sink = new RecordingSink;
  RecordingCrashes* Crashes = new RecordingCrashes;
  SignalBus Bus;
  FakePlayer Player;
  Owned<AnalyticsController> Analytics;
};

TEST_F(AnalyticsTest, EarlyReportsAreDroppedButRememberedForThePause) {
  Analytics->ReportButtonClick("Buy", States::Shop, "Offer", true);
  Bus.Fire(ViewChangedSignal{States::Shop});
  Connect();
  // The view is Shop already, so this second signal makes no event.
  Bus.Fire(ViewChangedSignal{States::Shop});
  Engine.Clock.Advance(2.0);
  Engine.Engine.Paused(true);
  // The minute away appears in no duration: the 2 ends at the pause and the 3 begins at the
  // return.
  Engine.Clock.Advance(60.0);
  Engine.Engine.Paused(false);
  Engine.Clock.Advance(3.0);
  Bus.Fire(ViewChangedSignal{States::Lounge});
  EXPECT_EQ(Sink->Events, (Lines{"PlayerLeft LastView=Shop LastButtonClicked=Offer_Buy IsPause=True",
                                 "ViewChanged FromView=Shop ToView=Unfocus ViewDuration=2",
                                 "ViewChanged FromView=Unfocus ToView=Lounge ViewDuration=3"}));
}

// The first report sets level, name and user, the second finds nothing changed, and the third
// clears all three, the user to an empty id.
TEST_F(AnalyticsTest, OnlyChangedPropertiesAreSet) {
  Connect();
  Player.Now = {.CharacterName = "Ada", .Level = 3};
  Analytics->ReportSalaryClaimed();
  Analytics->ReportSalaryClaimed();
  Player.Now = {};
  Analytics->ReportSalaryClaimed();
  EXPECT_EQ(Sink->Properties,
            (Lines{"Level=3", "CharacterName=Ada", "user Ada", "Level=none", "CharacterName=none", "user "}));

  // The reports of frequent moments send their event alone.
  Sink->Properties.clear();
  // The facts change here and the calls below leave the properties alone; ReportBattleLoaded then
  // sends them, which shows that the change was still pending.
  Player.Now = {.CharacterName = "Bo", .Level = 4};
  Analytics->ReportGuardReadyInFormation("Player", "guard");
  Analytics->ReportBattleRematch();
  Analytics->ReportSpecialOfferPopup(5);
  BenchmarkController::StartWatch("quiet");
  BenchmarkController::EndWatch("quiet");
  EXPECT_TRUE(Sink->Properties.empty());
  Analytics->ReportBattleLoaded(1);
  EXPECT_EQ(Sink->Properties, (Lines{"Level=4", "CharacterName=Bo", "user Bo"}));
}

// Each new id makes two records, the crash sink's user and its userID key. The repeated p1 adds
// neither.
TEST_F(AnalyticsTest, ACrashReportNamesThePlayerOnceForEachNewId) {
  Connect();
  Crashes->Settings.clear();
  for (const char* id : {"p1", "p1", "p2"}) {
    Player.Now = {.PlayerId = id};
    Analytics->ReportSalaryClaimed();
  }
  EXPECT_EQ(Crashes->Settings, (Lines{"user p1", "userID=p1", "user p2", "userID=p2"}));
}

TEST_F(AnalyticsTest, EventsLeaveOutWhatIsMissing) {
  Connect();
  Bus.Fire(economy::BalanceTransactionSignal{.DeltaBalance = backend::GSBalance{{"credits", -5}}});
  Analytics->ReportGSTiming("OTHER", 4);
  Analytics->ReportBattleReservation("r1");
  // The empty id makes no event and does not replace r1, which the cancellation still names.
  Analytics->ReportBattleReservation("");
  Analytics->ReportOnCancelBattleReservation();
  EXPECT_EQ(Sink->Events, (Lines{"BalanceChanged Reason=balanceChanged DeltaSoft=-5 DeltaPremium=0",
                                 "ReportBattleReservation formationSequenceId= reservationID=r1",
                                 "ReportCancelBattleReservation formationSequenceId= reservationID=r1"}));
}

TEST_F(AnalyticsTest, ADismantlingIsReportedWithWhatWasKeptForItOnce) {
  Connect();
  // The three numbers are kept for the next report, which uses them up; the second report finds
  // none and sends -1 for each.
  Analytics->PrepareDismantling(3, 301, 2);
  Analytics->ReportItemsDismantled();
  Analytics->ReportItemsDismantled();
  EXPECT_EQ(Sink->Events,
            (Lines{"ItemDismantled ItemCount=3 ItemId=301 Level=2", "ItemDismantled ItemCount=-1 ItemId=-1 Level=-1"}));
}

TEST_F(AnalyticsTest, ALongListOfRewardsIsCutIntoAtMostFivePieces) {
  Connect();
  // Each reward is written as 1234_1_2 with a comma and a space, ten characters, so the two lists
  // come to about 100 and 650. The longer one reaches Items4 and has no Items5.
  const items::ItemReward tenCharacters(1234, 2);
  Analytics->ReportSourceOpened(std::vector(10, tenCharacters), 7);
  Analytics->ReportSourceOpened(std::vector(65, tenCharacters), 7);
  EXPECT_TRUE(Sink->Events.at(0).starts_with("SourceOpened Items=1234_1_2, "));
  EXPECT_TRUE(Sink->Events.at(1).contains("Items4="));
  EXPECT_FALSE(Sink->Events.at(1).contains("Items5="));
}

TEST_F(AnalyticsTest, StopwatchesEndOldestFirstOrByTheirOwnTime) {
  Connect();
  BenchmarkController::StartWatch("load");
  Engine.Clock.Advance(1.0);
  BenchmarkController::StartWatch("load");
  // Two stopwatches share the name and the first is a second older, so an elapsed time of 1000
  // shows that the first was ended; the second would give 0.
  BenchmarkController::EndWatch("load");
  EXPECT_TRUE(Sink->Events.back().contains("ElapsedTime=1000 "));

  BenchmarkController::StartWatch({.Name = "timed", .Seconds = 1});
  Sink->Events.clear();
  Engine.Seconds(2);
  // The stopwatch ran out after one second and reported by itself, so ending it now adds no event.
  BenchmarkController::EndWatch("timed");
  ASSERT_EQ(Sink->Events.size(), 1u);
  EXPECT_TRUE(Sink->Events[0].contains("stopwatchEventKey=timed"));
  // The second load stopwatch is still running, and stopping it makes the second event.
  BenchmarkController::StopAll();
  EXPECT_EQ(Sink->Events.size(), 2u);

  // Those that run out in the same frame report from the newest to the oldest.
  BenchmarkController::StartWatch({.Name = "older", .Seconds = 1});
  BenchmarkController::StartWatch({.Name = "newer", .Seconds = 1});
  Sink->Events.clear();
  Engine.Seconds(2);
  ASSERT_EQ(Sink->Events.size(), 2u);
  EXPECT_TRUE(Sink->Events[0].contains("stopwatchEventKey=newer"));
  EXPECT_TRUE(Sink->Events[1].contains("stopwatchEventKey=older"));
}

TEST_F(AnalyticsTest, AFrameThatIsTheSlowestSoFarKeepsTheTimesOfTheProcessorAndOfTheDriver) {
  const test::LogCapture log;
  auto& renders = engine::GetSystem<engine::RenderSystem>();
  const bool timesTheDriver = renders.GetFrameRenderer().CanTimeTheDriver();
  BenchmarkController::StartWatch({.Name = "frames", .ReportFPS = true});
  // Headless, only pictures are drawn; their times come back some drawings later.
  for (int picture = 0; picture < 8; ++picture) renders.TakePicture();
  Engine.Frames(1);
  BenchmarkController::EndWatch("frames");

  const Lines lines = log.Texts(LogType::Log);
  const auto cpu =
      std::ranges::find_if(lines, [](const auto& line) { return line.contains("BENCHMARK : CPU frame "); });
  ASSERT_NE(cpu, lines.end());
  // The GPU line is expected directly after the CPU line, so there must be one before it is read
  // below.
  ASSERT_NE(cpu + 1, lines.end());
  const std::string& gpu = *(cpu + 1);
  // Cuts out the frame's number, for example "frame 12" from "frame 12 = 3", to show that both
  // times belong to the same frame.
  const std::string frame = cpu->substr(cpu->find("frame "), cpu->find(" = ") - cpu->find("frame "));
  EXPECT_TRUE(gpu.starts_with("<b><color=yellow>BENCHMARK : GPU " + frame + " = ")) << gpu;
  // Where the driver cannot time its work the time is 0.
  EXPECT_EQ(std::stod(gpu.substr(gpu.find(" = ") + 3)) > 0, timesTheDriver) << gpu;
}

// Start-up plays on whatever the service finds; the warning names what it found, so that a deployment can mend it.
TEST(AnalyticsServiceCheck, AServiceThatCannotRunIsWarnedOfWithItsStatusAndOneThatCanLogsInFull) {
  using enum platform::ServiceStatus;
  for (const auto& [status, warning] : {std::pair{Available, ""}, std::pair{Missing, "cannot run: Missing"},
                                        std::pair{UpdateRequired, "cannot run: UpdateRequired"}}) {
    SCOPED_TRACE(warning);
    const test::LogCapture log;
    RecordingSink service;
    service.Status = status;
    CheckAnalyticsService(service);
    const Lines warnings = log.Texts(LogType::Warning);
    // Full logging is switched on for Available and stays off for the other two.
    EXPECT_EQ(service.Debugging, status == Available);
    if (status == Available) {
      EXPECT_TRUE(warnings.empty());
    } else {
      ASSERT_EQ(warnings.size(), 1U);
      EXPECT_THAT(warnings[0], testing::HasSubstr(warning));
    }
  }
}

}  // namespace
}  // namespace corvane::app
