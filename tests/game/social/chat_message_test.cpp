#include "game/social/chat/chat_message.h"

#include <gtest/gtest.h>

#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/ui_fixture.h"
#include "game/app/host.h"
#include "game/social/chat/chat_settings.h"
#include "game/social/model/chat_message.h"
#include "platform/folders.h"
#include "platform/platform_services.h"

namespace corvane::social {
namespace {

class ChatRowTest : public engine::UiTest {
 protected:
  ChatRowTest() {
    Show("");
    Row = engine::Instantiate<ChatMessage>("social/chat_message", *Root);
  }

  /// Shows the text as a message of that type, and taps the start of its first line.
  void TapFirstLink(std::string type) {
    Shared<Message> message = MakeShared<Message>();
    message->Type = std::move(type);
    Row->SetData({.Setting = &Setting,
                  .Message = message,
                  .Name = "Corvane",
                  .Text = R"(<link="https://a.example/rules">rules</link> and more)"},
                 false);
    Engine.Frames(2);
    const engine::Rect box = Box("messageLabel");
    Tap({box.X + 12, box.Y + 10});
  }

  platform::TemporaryFolder Folder;
  platform::PlatformServices Services{Engine.Clock, {Folder.Path()}};
  app::Host Host{Services, 1, ""};
  ChatSetting Setting;
  Ref<ChatMessage> Row;
};

TEST_F(ChatRowTest, OnlyAnAdministratorsLinksCanBeTapped) {
  TapFirstLink("");
  EXPECT_TRUE(Services.Browser.Opened().empty());
  TapFirstLink("admin");
  EXPECT_EQ(Services.Browser.Opened(), std::vector<std::string>{"https://a.example/rules"});
  TapFirstLink("");
  EXPECT_EQ(Services.Browser.Opened().size(), 1u);
}

}  // namespace
}  // namespace corvane::social
