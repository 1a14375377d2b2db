/*
 * Shows a single chat row in a UI scene and checks its links, its click event and its rank
 * display. The tests fill the row through SetData and tap at points computed from the label's box.
 * The opened addresses are then read back from the platform's browser service.
 */
#include "game/social/chat/chat_message.h"

#include <gtest/gtest.h>

#include "core/json.h"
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
    TapFirstLink(message);
  }
  void TapFirstLink(Shared<Message> message) {
    // The row is given the address of Setting, so that member must outlive the row's use of it.
    Row->SetData({.Setting = &Setting,
                  .Message = message,
                  .Name = "Corvane",
                  .Text = R"(<link="https://a.example/rules">rules</link> and more)"},
                 false);
    // Frames run before the box is read, because the tap point is taken from the laid-out label.
    Engine.Frames(2);
    const engine::Rect box = Box("messageLabel");
    // 12 to the right and 10 down from the corner lands on "rules", the link that begins the text.
    Tap({box.X + 12, box.Y + 10});
  }

  platform::TemporaryFolder Folder;
  // Folder, Services and Host each build on the one before, so their order of declaration matters.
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
  // The row is reused after an administrator's message and must stop opening links, so the count
  // stays at 1.
  TapFirstLink("");
  EXPECT_EQ(Services.Browser.Opened().size(), 1u);
  // One pushed live is known by its payload alone.
  TapFirstLink(AdminMessage::Create(ParseJson(R"({"type":"admin","message":"x","userName":"Corvane"})")));
  EXPECT_EQ(Services.Browser.Opened().size(), 2u);
}

TEST_F(ChatRowTest, ATapOnAnAdministratorsTextBesideItsLinksIsATapOnTheRow) {
  int clicked = 0;
  Row->OnChatMessageClicked += {Row.Get(), [&clicked](ChatMessage&) { ++clicked; }};
  TapFirstLink("admin");
  // A tap that opens a link must not count as a tap on the row as well.
  EXPECT_EQ(clicked, 0);
  const engine::Rect box = Box("messageLabel");
  // Near the right edge the tap is past the link but still on the label.
  Tap({box.X + box.Width - 4, box.Y + 10});
  EXPECT_EQ(Services.Browser.Opened().size(), 1u);
  EXPECT_EQ(clicked, 1);
}

TEST_F(ChatRowTest, ARankInTheTeamChatTakesTheMessagesColourAndNoneShowsInTheGlobalChat) {
  // Two different colours, so the checks can tell which of them the rank took.
  Setting.NameColor = engine::Color(0.9f, 0.1f, 0.1f, 1);
  Setting.MessageColor = engine::Color(0.1f, 0.2f, 0.9f, 1);
  const MessageData data{.Setting = &Setting,
                         .Message = MakeShared<Message>(),
                         .Name = "Vera",
                         .Text = "hi",
                         .IsOther = true,
                         .Rank = TeamMemberType::Officer,
                         .RankIcon = "star"};
  Row->SetData(data, true);
  Engine.Frames();
  ASSERT_TRUE(Root->FindDescendant("rank")->ActiveSelf());
  EXPECT_EQ(Get<engine::Label>("labelLoca").GetColor(), Setting.MessageColor);
  EXPECT_EQ(Get<engine::Label>("senderLabel").GetColor(), Setting.NameColor);
  // The data still carries the rank; only the second argument changes, and that alone has to hide
  // it.
  Row->SetData(data, false);
  EXPECT_FALSE(Root->FindDescendant("rank")->ActiveSelf());
}

}  // namespace
}  // namespace corvane::social
