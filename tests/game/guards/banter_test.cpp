/*
 * Feeds dialogue terms to the dialog manager and plays the resulting chats through a conversation
 * on a canvas. A term carries a chat name, a line number and a speaker, and a chat's speakers
 * decide which pair it fits. Loading takes some frames, so both tests step the project before
 * relying on a chat.
 */
#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "game/guards/dialog/conversation.h"
#include "game/guards/dialog/dialog_manager.h"
#include "game/items/model/gs_item.h"
#include "support/test_project.h"

namespace corvane::guards {
namespace {

TEST(DialogManagerTest, ReadsItsChatsAwayFromTheFrameLoopAndDrawsAmongAPairsChatsRepeatingOnlyAnOnlyOne) {
  test::TestProject project;
  // The last three terms lack a numeric place, a speaker or both, and the manager must get past
  // them.
  DialogManager chats({"Dialogue/a#1#juno", "Dialogue/a#2#heron", "Dialogue/b#1#heron", "Dialogue/b#2#juno",
                       "Dialogue/c#1#juno", "Dialogue/c#2#cinder", "Dialogue/d#x#juno", "Dialogue/e#1", "Dialogue"},
                      Random(1));
  EXPECT_FALSE(chats.GetDialog({"juno", "cinder"})) << "before the chats have been read";
  for (int frame = 0; frame < 100 && !chats.IsLoaded(); ++frame) project.Frames();
  ASSERT_TRUE(chats.IsLoaded());

  Shared<Dialog> last;
  for (int i = 0; i < 20; ++i) {
    const Shared<Dialog> pick = chats.GetDialog({"juno", "heron"});
    EXPECT_NE(pick->Name, "c");
    // Juno and heron share a and b, so no draw equals the one before; juno and cinder have c alone
    // and get it each time.
    EXPECT_NE(std::exchange(last, pick), pick);
    EXPECT_EQ(chats.GetDialog({"juno", "cinder"})->Name, "c");
  }
  EXPECT_FALSE(chats.GetDialog({"heron", "cinder"}));
  // The later of two lines in one place wins.
  const std::vector<Dialog::Line> a =
      DialogManager::Read({"Dialogue/a#1#juno", "Dialogue/a#1#heron"})[0].Conversation();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].Speaker, "heron");
}

TEST(ConversationTest, PlaysTheLinesInOrderOnceForAPair) {
  test::TestProject project;
  project.Services().BindMethod<DialogManager>([](Container&) {
    const std::vector<std::string> terms{"Dialogue/plan#2#sentinel", "Dialogue/plan#1#juno", "Dialogue/hurry#1#juno",
                                         "Dialogue/hurry#2#bulwark"};
    return MakeOwned<DialogManager>(terms, Random());
  });
  const auto chat = engine::Instantiate<Conversation>("guards/conversation", project.Build("<Canvas/>"));
  // The chats are read by then.
  project.Frames(5);
  const auto shownAfter = [&](double seconds) {
    project.Seconds(seconds);
    const auto label = chat->GetComponentInChildren<engine::Label>();
    return label && !label->Text().empty() ? label->Name() : "";
  };
  const auto speakerAfter = [&](double seconds) {
    chat->Set({.NameID = "juno"}, {.NameID = "sentinel"});
    return shownAfter(seconds);
  };

  // Counted from the first call: silent at 9.5 s, the pilot at 10.5, the guard at 17, done at 23.5
  // and quiet at 34.5. Each call sets the same pair again, which must not restart the wait.
  EXPECT_EQ(speakerAfter(9.5), "");
  EXPECT_EQ(speakerAfter(1), "pilotLine");
  EXPECT_EQ(speakerAfter(6.5), "guardLine");
  EXPECT_EQ(speakerAfter(6.5), "");
  EXPECT_EQ(speakerAfter(11), "");

  // Ended, as when the screen redraws its cards, the same pair does not start again; another pair does.
  chat->Hide();
  EXPECT_EQ(speakerAfter(10.5), "");
  chat->Set({.NameID = "juno"}, {.NameID = "bulwark"});
  EXPECT_EQ(shownAfter(10.5), "pilotLine");
}

}  // namespace
}  // namespace corvane::guards
