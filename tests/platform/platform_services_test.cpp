#include "platform/platform_services.h"

#include <gmock/gmock.h>

#include "core/clock.h"
#include "core/json.h"
#include "core/text.h"
#include "platform/command_line.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/log_capture.h"

namespace corvane::platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Services : public testing::Test {
 protected:
  PlatformServices Start() { return PlatformServices(_clock, {.DataFolder = _folder.Path()}); }

  SimulatedClock _clock;
  TemporaryFolder _folder;
  test::LogCapture _log;
};

TEST_F(Services, TheDeviceIdIsKeptAndDiffersBetweenInstallations) {
  const std::string id = Start().DeviceId;
  EXPECT_EQ(Start().DeviceId, id);
  EXPECT_NE(PlatformServices(_clock, {.DataFolder = _folder / "other"}).DeviceId, id);
}

TEST_F(Services, ADamagedDeviceIdComesBackFromItsCopy) {
  const std::string id = Start().DeviceId;
  for (const char* damaged : {"device-id", "device-id.copy"}) {
    for (const char* bytes : {"", "0123456789abcdef", "\x7f\x00 not hex at all, and far too long for an id"}) {
      WriteFileAtomically(_folder / damaged, bytes);
      EXPECT_EQ(Start().DeviceId, id) << damaged << " held '" << bytes << "'";
      EXPECT_EQ(ReadFile(_folder / "device-id"), id);
      EXPECT_EQ(ReadFile(_folder / "device-id.copy"), id);
    }
  }
  EXPECT_TRUE(std::filesystem::exists(_folder / "device-id.damaged"));
}

TEST_F(Services, SettingsAreEmptyUntilTheFileGivesThem) {
  EXPECT_FALSE(Start().HasRemoteBackend());
  EXPECT_EQ(Start().Settings.HelpDesk.Token, "");
  WriteFileAtomically(_folder / "settings.json",
                      R"({"backend": {"url": "wss://example.org"}, "helpDesk": {"token": "t"},
                                                     "remoteSettings": {"locaVersion_main": 4}})");
  const auto services = Start();
  EXPECT_TRUE(services.HasRemoteBackend());
  EXPECT_EQ(services.Settings.HelpDesk.Token, "t");
  EXPECT_EQ(services.Telemetry.RemoteSettings->GetInt("locaVersion_main", -1), 4);
  EXPECT_EQ(services.Telemetry.RemoteSettings->GetInt("other", -1), -1);
}

TEST_F(Services, ABadSettingsFileIsOneClearLine) {
  const std::pair<const char*, const char*> cases[] = {{R"({"backend": )", "settings.json"},
                                                       {R"({"backend": {"ulr": ""}})", "ulr"},
                                                       {R"({"backend": {"previewBuild": []}})", "backend.previewBuild"},
                                                       {R"({"webClockUrl": "http://example.org"})", "webClockUrl"}};
  for (const auto& [text, mention] : cases) {
    WriteFileAtomically(_folder / "settings.json", text);
    EXPECT_THAT([&] { Start(); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(mention), Not(HasSubstr("\n")))));
  }
  EXPECT_THROW(PlatformServices(_clock, {.DataFolder = _folder.Path(), .SettingsFile = _folder / "missing"}),
               FileError);
}

TEST_F(Services, TelemetryStaysWithinItsCapAndKeepsTheNewest) {
  const Telemetry telemetry = MakeLocalTelemetry(_clock, _folder / "t", {}, 1000);
  for (int64_t i = 0; i < 100; ++i) telemetry.Analytics->LogEvent("Tick", {{"Index", i}});
  EXPECT_LE(ReadFile(_folder / "t")->size(), 1000U);
  EXPECT_LE(ReadFile(_folder / "t.1")->size(), 1000U);
  EXPECT_EQ(ParseJson(SplitWords(*ReadFile(_folder / "t")).back()).at("data").at("Index"), 99);
}

TEST_F(Services, ACrashReportHoldsTheLastLinesOfTheLog) {
  const Telemetry telemetry = MakeLocalTelemetry(_clock, _folder / "t");
  telemetry.Crashes->EnableCapture(2);
  for (int i = 0; i < 3; ++i) Log::Info("line {}", i);
  Log::Exception(std::make_exception_ptr(std::runtime_error("boom")));
  EXPECT_THAT(*ReadFile(_folder / "t"), AllOf(HasSubstr("boom"), HasSubstr(R"(["line 1","line 2"])")));
}

TEST(CommandLine, AnUnknownOptionIsOneLineAndAFailure) {
  std::filesystem::path folder;
  CommandLine line("game", "A game.");
  line.Option("--data-dir", folder, "Where");
  EXPECT_EQ(line.Parse(3, std::array{"game", "--data-dir", "a b"}.data()), std::nullopt);
  EXPECT_EQ(folder, "a b");

  testing::internal::CaptureStderr();
  EXPECT_NE(line.Parse(2, std::array{"game", "--nope"}.data()).value_or(0), 0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("game: [^\n]*--nope[^\n]*\n"));
}

}  // namespace
}  // namespace corvane::platform
