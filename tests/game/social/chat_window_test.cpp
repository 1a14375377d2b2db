/*
 * Builds a chat window from inline markup and checks the chat time it reports and the limit on its
 * rows. Two quiet channels stand in for the global and team chat, while an AnalyticsController
 * writes to a sink that records chat events as text. The tests advance the clock, change the focus
 * or raise messages on a channel, then read the recorded lines or the rows in the list.
 */
#include "game/social/chat/chat_window.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/container.h"
#include "core/signal_bus.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "game/app/analytics/analytics_controller.h"
#include "game/app/i_view_controller.h"
#include "game/app/version_information.h"
#include "game/backend/modules/i_report_module.h"
#include "game/items/items_fixture.h"
#include "game/social/chat/chat_settings.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/test_engine.h"

namespace corvane::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the chat events as "step id seconds", the seconds rounded.
struct ChatEvents final : platform::IAnalyticsSink {
  platform::ServiceStatus CheckDependencies() override { return platform::ServiceStatus::Available; }
  void SetDebugLogging() override {}
  bool IsReady() const override { return true; }
  void LogEvent(std::string_view name, const platform::EventParameters& parameters) override {
    // Other events are dropped, so the expected lists hold chat events alone.
    if (name != "ChatEvent") return;
    std::string line;
    for (const auto& parameter : parameters) {
      std::string value = std::visit([](const auto& v) { return fmt::format("{}", v); }, parameter.Value);
      // Rounding keeps small frame-time differences out of the expected text. An empty duration is
      // left as it is, because std::stod throws on an empty string.
      if (parameter.Name == "ChatEvent_DurationKey" && !value.empty())
        value = std::to_string(std::lround(std::stod(value)));
      // Values are joined in the order the parameters arrive, and an empty one still adds its
      // separating space.
      line += (line.empty() ? "" : " ") + value;
    }
    Lines.push_back(line);
  }
  void SetUserProperty(std::string_view, const std::optional<std::string>&) override {}
  void SetUserId(std::string_view) override {}

  std::vector<std::string> Lines;
};

struct QuietChannel final : Object, IChatService {
  bool IsTeam() const override { return false; }
  Shared<Message> LastMessage() const override { return {}; }
  int UnreadMessages() const override { return 0; }
  bool PreviewDisabled() const override { return false; }
  void SetPreviewDisabled(bool) override {}
  Async<bool> SendMessage(std::string) override { co_return true; }
  void GetHistory() override {}
  void MarkAsRead() override {}
  // The message must not be null, since its name and text are read here and passed on unchanged.
  MessageData FormatMessageForChat(const Shared<Message>& message, bool isNew) const override {
    // Static, because the returned data keeps a pointer to it after the call has ended.
    static const ChatSetting Plain;
    return {.Setting = &Plain, .Message = message, .Name = message->Who, .Text = message->Text, .IsNew = isNew};
  }
};

struct NoReports final : Object, backend::IGS_DTPS_Module {
  backend::Answer<backend::GSResponse> SubmitSupportTicket(JsonObject) override { co_return {}; }
  backend::Answer<ReportChatResponse> ReportChat(const std::string&) override { return Unanswered(); }
  backend::Answer<ReportChatResponse> ReportPlayerName(const std::string&) override { return Unanswered(); }
  // Both report calls share this coroutine, which finishes with a default response.
  static backend::Answer<ReportChatResponse> Unanswered() { co_return {}; }
};

struct OnChat final : Object, app::IStateMachineController {
  app::States CurrentState() const override { return app::States::Chat; }
};

class ChatWindowTest : public testing::Test {
 protected:
  ChatWindowTest() {
    // The sink is installed before the controller is created and initialized, so even its first
    // events are recorded.
    Services->Telemetry.Analytics.reset(Events);
    Analytics = MakeOwned<app::AnalyticsController>(Bus, Services, MakeShared<app::VersionInformation>(), Player);
    Analytics->Initialize();
    Engine.Frames();
    // Both channels are bound to the same interface and are told apart only by their ids.
    Injected->BindInstance<IChatService>(Global).WithId(std::string(IChatService::InstanceKey));
    Injected->BindInstance<IChatService>(Team).WithId(std::string(IChatService::TeamKey));
    Injected->BindInstance<app::IAnalyticsController>(*Analytics);
    Injected->BindInstance<app::IStateMachineController>(Screens);
    Injected->BindInstance<backend::IGS_DTPS_Module>(Reports);
    Injected->BindInstance<app::IFeatureController>(Features);
    Injected->BindInstance(Bus);
    // The attributes refer to the ids of the children below, so an id has to be changed in both
    // places. The row template is the one used for each message.
    Window = engine::InstantiateText(R"(<Canvas><ChatWindow id="window" rowTemplate="social/chat_message" list="list"
        content="list.content" input="input" lengthLabel="lengthLabel" reportPanel="report">
      <ScrollColumn id="list"/><TextField id="input"/><Label id="lengthLabel"/>
      <Include id="report" template="social/report_chat_panel"/></ChatWindow></Canvas>)",
                                     {}, {.InjectFrom = *Injected})
                 ->FindDescendant("window");
    Engine.Frames();
  }

  test::TestEngine Engine;
  platform::TemporaryFolder Folder;
  Shared<platform::PlatformServices> Services =
      MakeShared<platform::PlatformServices>(Engine.Clock, platform::PlatformOptions{Folder.Path()});
  // Owned by Telemetry once the constructor hands it over; this pointer is only for reading and
  // must not be deleted here.
  ChatEvents* Events = new ChatEvents;
  SignalBus Bus;
  test::SilentAnalyticsPlayer Player;
  Owned<app::AnalyticsController> Analytics;
  QuietChannel Global, Team;
  OnChat Screens;
  NoReports Reports;
  test::OpenFeatures Features;
  Owned<Container> Injected = MakeOwned<Container>();
  // Declared last, so it is released before the container, the channels and the other services the
  // window was injected with.
  Ref<engine::SceneObject> Window;
};

TEST_F(ChatWindowTest, LosingTheFocusReportsTheTimeInTheChatAndEveryFocusChangeStartsItAgain) {
  // Opening the window in the constructor has already logged this event. Its duration is empty,
  // hence the space at the end.
  EXPECT_THAT(Events->Lines, ElementsAre("true ChatEnabled "));
  Events->Lines.clear();

  Engine.Seconds(4);
  // Ends the first stretch, so 4 seconds are reported at once. The 30 seconds without focus are
  // not counted.
  Engine.Engine.FocusChanged(false);
  Engine.Seconds(30);
  // Starts the time again from zero, so hiding the window 2 seconds later reports 2 and not 6 or
  // 36.
  Engine.Engine.FocusChanged(true);
  Engine.Seconds(2);
  Window->SetActive(false);
  EXPECT_THAT(Events->Lines, ElementsAre("false ChatEnabled 4", "false ChatEnabled 2"));
  Events->Lines.clear();

  // A closed chat reports nothing when the game loses the focus.
  Engine.Engine.FocusChanged(false);
  EXPECT_THAT(Events->Lines, IsEmpty());
}

TEST_F(ChatWindowTest, AtMostFiftyLinesShowAndTheOldestGoesFirst) {
  auto& window = *Window->GetComponent<ChatWindow>();
  const Ref<engine::SceneObject> content = Window->FindDescendant("list")->FindDescendant("content");
  const auto shownTexts = [&] {
    std::vector<std::string> texts;
    // Only active rows count as shown; the list may also hold hidden ones.
    for (const auto& row : content->Children())
      if (row->ActiveSelf())
        texts.push_back(row->FindDescendant("messageLabel")->GetComponent<engine::Label>()->Text());
    return texts;
  };
  // One message more than the limit, so exactly one row has to go.
  for (int line = 1; line <= 51; ++line) {
    auto message = MakeShared<Message>();
    message->Id = fmt::format("m{}", line);
    message->Text = fmt::format("line {}", line);
    // Raises the channel's event directly, in place of a message arriving from a server.
    Global.OnMessageReceived(message);
  }
  Engine.Frames();
  EXPECT_EQ(window.RowCount(), 50);
  const std::vector<std::string> texts = shownTexts();
  ASSERT_EQ(texts.size(), 50u);
  EXPECT_EQ(texts.front(), "line 2");
  EXPECT_EQ(texts.back(), "line 51");
}

}  // namespace
}  // namespace corvane::social
