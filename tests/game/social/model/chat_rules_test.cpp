/*
 * Checks three plain functions on chat text: the count of unread messages, the trimming and length
 * check of a typed line, and the markup put around links. Literals go in and literals are
 * compared, so the tests share no state and can run in any order.
 */
#include "game/social/model/chat_rules.h"

#include <gtest/gtest.h>

namespace corvane::social {
namespace {

/// Messages from a line such as "a:me b:eve": id and sender.
std::vector<Shared<Message>> Chat(std::initializer_list<std::pair<const char*, const char*>> lines) {
  std::vector<Shared<Message>> messages;
  for (const auto& [id, from] : lines) {
    Message message;
    message.Id = id;
    message.FromId = from;
    messages.push_back(Share(message));
  }
  return messages;
}

TEST(ChatRulesTest, UnreadLinesAreOthersSinceTheLastReadOrTheOwnLastLine) {
  struct Case {
    const char* Why;
    std::vector<Shared<Message>> Messages;
    std::string LastRead;
    int Unread;
  };
  // Counting starts after the mark or the last own line, whichever comes later. With a, b, c from
  // "me" and d, a mark on "a" would leave three, but c moves the start and only d counts. The last
  // case gives a message an empty id, so an empty mark that was looked up like any other would
  // wrongly find it and yield 1.
  const std::vector<Case> cases{
      {"nothing held", {}, "", 0},
      {"read up to the end", Chat({{"a", "eve"}, {"b", "bob"}}), "b", 0},
      {"two from others after the mark", Chat({{"a", "eve"}, {"b", "bob"}, {"c", "eve"}}), "a", 2},
      {"an own line resets the count", Chat({{"a", "eve"}, {"b", "bob"}, {"c", "me"}}), "a", 0},
      {"and one more after it counts", Chat({{"a", "eve"}, {"b", "bob"}, {"c", "me"}, {"d", "eve"}}), "a", 1},
      {"a mark that is gone falls back to the own line", Chat({{"a", "me"}, {"b", "eve"}}), "gone", 1},
      {"no mark and no own line: all", Chat({{"a", "eve"}, {"b", "bob"}, {"c", "eve"}}), "gone", 3},
      {"an empty mark is no mark", Chat({{"", "eve"}, {"b", "eve"}}), "", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(UnreadCount(c.Messages, c.LastRead, "me"), c.Unread) << c.Why;
}

TEST(ChatRulesTest, ALineIsTrimmedAndItsTabsWidenedBeforeItsLengthIsChecked) {
  EXPECT_EQ(PrepareChatText("  hi\tthere \n"), "hi    there");
  // Text that trims to nothing gives no value, not an empty string.
  EXPECT_FALSE(PrepareChatText(" \t\n "));
  EXPECT_EQ(PrepareChatText(std::string(300, 'x'))->size(), 300u);
  EXPECT_FALSE(PrepareChatText(std::string(301, 'x')));
  // 299 characters with one tab become 302.
  EXPECT_FALSE(PrepareChatText(std::string(149, 'x') + "\t" + std::string(149, 'x')));
  // Length counts as the client's text fields do, not in bytes.
  EXPECT_TRUE(PrepareChatText(std::string(300 / 2, 'x') + [] {
    std::string umlauts;
    // In UTF-8 each of these letters takes two bytes, so the whole text is 150 + 300 = 450 bytes
    // but exactly 300 characters. A limit on bytes would refuse it.
    for (int i = 0; i < 150; ++i) umlauts += "ü";
    return umlauts;
  }()));
}

TEST(ChatRulesTest, EveryLinkOfAnAdministratorsTextTakesTheLinkStyle) {
  EXPECT_EQ(StyleAdminLinks(R"(Read <link="https://a.example/rules">the rules</link> or <link="b">this</link>.)"),
            R"(Read <Style=Link><link="https://a.example/rules">the rules</link></Style> or )"
            R"(<Style=Link><link="b">this</link></Style>.)");
  // Text without a link comes back unchanged.
  EXPECT_EQ(StyleAdminLinks("No links here"), "No links here");
}

}  // namespace
}  // namespace corvane::social
