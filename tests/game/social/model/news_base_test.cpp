/*
 * Covers the way localized terms and inbox messages become news entries, along with the helpers
 * for colours, language choice, sort order and event moments. Terms go through Build into
 * NewsBase::FromTerms, which sorts the content blocks, picks their type by a leading tag and
 * collects the attack fields. Some malformed values fall back quietly while others throw
 * NewsFormatError, and the tests fix which is which. Inbox messages take a separate path through
 * NewsBase::FromInbox.
 */
#include "game/social/model/news_base.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/codec.h"
#include "core/text.h"
#include "game/social/model/event_timestamps.h"
#include "game/social/model/inbox_entry.h"

namespace corvane::social {
namespace {

/// "Content/2=[HR]" is the term News/a/Content/2 with the text [HR].
NewsBase Build(std::initializer_list<std::pair<std::string_view, std::string_view>> terms) {
  // A list and not a map, so that a name given twice reaches FromTerms twice and in order.
  // "Content/2" is split into the four parts News, a, Content and 2.
  std::vector<NewsTerm> list;
  for (const auto& [name, text] : terms)
    list.push_back({Split(fmt::format("News/a/{}", name), '/'), std::string(text)});
  return NewsBase::FromTerms(list);
}

TEST(NewsBaseTest, BlocksAreSortedByIndexAndKnownByTheirTag) {
  const NewsBase news = Build({{"Name", "Spring"},
                               {"Content/2", "[HR]"},
                               {"Content/ 1 ", "Hello <b>all</b>"},
                               {"Content", "no index"},
                               {"Attack/Colour", "x"},
                               {"Misc", "y"}});
  EXPECT_EQ(news.Id, "News/a");
  // Two of the six terms make blocks. "Content" has no index, and the Attack and Misc terms are
  // not content. The index " 1 " is read despite its spaces and sorts before 2, although it was
  // given later.
  ASSERT_EQ(news.Content.size(), 2u);
  EXPECT_EQ(*news.Content[0]->Value, "Hello <b>all</b>");
  EXPECT_FALSE(news.Content[0].As<HorizontalRuleContent>());
  EXPECT_TRUE(news.Content[1].As<HorizontalRuleContent>());

  const NewsBase tagged = Build({{"Content/1", "[LINK] https://a.example"},
                                 {"Content/2", "[BANNER]x[BANNER]"},
                                 {"Content/3", "[APPLINK]shop"},
                                 {"Content/4", "[REWARD]free"},
                                 {"Content/5", "[ITEMLINK] 63 "}});
  // The tag is cut off but the text behind it is not trimmed, so the space stays. The banner loses
  // its closing tag too, an unknown tag such as [REWARD] stays in the text, and the item number is
  // read in spite of the spaces around it.
  EXPECT_EQ(*tagged.First<LinkContent>()->Value, " https://a.example");
  EXPECT_EQ(*tagged.First<BannerContent>()->Value, "x");
  EXPECT_EQ(*tagged.First<AppLinkContent>()->Value, "shop");
  EXPECT_EQ(*tagged.Content[3]->Value, "[REWARD]free");
  EXPECT_EQ(tagged.First<ItemLinkContent>()->item.Id, 63);
}

TEST(NewsBaseTest, FieldsFallBackLeniently) {
  struct Case {
    std::string_view Order, ShowPopup;
    int ExpectedOrder;
    bool ExpectedPopup;
  };
  // A bad order becomes 0 and does not throw. The popup flag ignores case and outer spaces, yet
  // "yes" does not count as true.
  for (const Case& c : {Case{"7", " TRUE ", 7, true}, Case{"seven", "yes", 0, false}, Case{"-2", "false", -2, false}}) {
    const NewsBase news = Build({{"Order", c.Order}, {"ShowPopup", c.ShowPopup}});
    EXPECT_EQ(news.Order, c.ExpectedOrder) << c.Order;
    EXPECT_EQ(news.ShowPopup, c.ExpectedPopup) << c.ShowPopup;
  }
  const NewsBase later = Build({{"Name", "first"}, {"Name", "second"}});
  EXPECT_EQ(later.Name, "second");
}

TEST(NewsBaseTest, StatsKeepOnlyTheWellFormedPieces) {
  // Pieces are separated by spaces and need a name, one colon and a number. "speed" has no colon,
  // "defense:1:2" has two, ":5" has no name and "kinetic:x" no number, so health and energy
  // remain. Values are divided by 100: 12.5 becomes 0.125.
  const NewsBase news = Build({{"Content/1", "[STATS]health:80  speed defense:1:2 :5 kinetic:x energy:12.5"}});
  const auto& values = news.First<StatsContent>()->Values;
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].term, "health");
  EXPECT_FLOAT_EQ(values[0].percent, 0.8f);
  EXPECT_EQ(values[1].term, "energy");
  EXPECT_FLOAT_EQ(values[1].percent, 0.125f);
}

TEST(NewsBaseTest, ColoursArePaddedWithF) {
  // The digits are filled up on the right to eight, so F00 becomes F00FFFFF and is read as F0, 0F,
  // FF, FF. It is not the web's short form, in which each digit is doubled. Digits after the
  // eighth are ignored, and an empty text gives no colour.
  EXPECT_EQ(ReadNewsColor("F00"), (NewsColor{0xF0, 0x0F, 0xFF, 0xFF}));
  EXPECT_EQ(ReadNewsColor("35D0FF80"), (NewsColor{0x35, 0xD0, 0xFF, 0x80}));
  EXPECT_EQ(ReadNewsColor("35D0FF80AB"), (NewsColor{0x35, 0xD0, 0xFF, 0x80}));
  EXPECT_FALSE(ReadNewsColor(""));
  EXPECT_THROW(ReadNewsColor("#FF0000"), NewsFormatError);
}

TEST(NewsBaseTest, AMalformedIndexItemOrColourFailsTheWholeEntry) {
  // Unlike a bad Order, these throw out of FromTerms, so the caller gets no half-filled entry.
  EXPECT_THROW(Build({{"Content/one", "x"}}), NewsFormatError);
  EXPECT_THROW(Build({{"Content/1", "[ITEMLINK]laser"}}), NewsFormatError);
  EXPECT_THROW(Build({{"Color", "#FFF"}}), NewsFormatError);
}

TEST(NewsBaseTest, OnlyTheLaterAttackCarriesTheAttackTerms) {
  const NewsBase news = Build({{"Attack/Title", "Edge"},
                               {"Content/1", "[ATTACK]"},
                               {"Content/2", "[ATTACK]"},
                               {"Attack/Icon", "Items[x]"},
                               {"Attack/Subline", "Cuts"}});
  // Both blocks have the same tag, and the entry's Attack is the second one itself, not a copy.
  // Its fields arrive from terms that stand before and after the blocks, so the order of the terms
  // must not matter. The first block keeps an empty title.
  EXPECT_EQ(news.Attack, news.Content[1]);
  EXPECT_EQ(news.Attack->Title, "Edge");
  EXPECT_EQ(news.Attack->Icon, "Items[x]");
  EXPECT_EQ(news.Content[0].As<AttackContent>()->Title, "");
}

TEST(NewsBaseTest, EntriesSortByOrderHighestFirst) {
  std::vector<NewsBase> entries(3);
  entries[0].Order = 5, entries[1].Order = 9, entries[2].Order = 1;
  std::ranges::stable_sort(entries, ComesBefore);
  EXPECT_EQ(entries[0].Order, 9);
  EXPECT_EQ(entries[2].Order, 1);
}

TEST(NewsBaseTest, TheLanguageIsFoundByNameInAnyCaseElseForAnotherRegionElseTheFirst) {
  const std::vector<std::string> languages = {"English (Canada)", "German", "German (Austria)"};
  struct Case {
    std::string_view Current;
    std::size_t Index;
  };
  // "German (Swiss)" has no exact match, so its region is dropped and "German" at 1 is found.
  // "Arabic" matches nothing and gives 0.
  for (const auto& [current, index] : {Case{"german", 1}, Case{"German (Austria)", 2}, Case{"English", 0},
                                       Case{"German (Swiss)", 1}, Case{"Arabic", 0}}) {
    EXPECT_EQ(NewsLanguageIndex(languages, current), index) << current;
  }
  // In the list above "English" gives 0 both by matching another region and by falling back to the
  // first. Here the match stands at 1, which tells the two apart.
  const std::vector<std::string> regional = {"Arabic", "English (Canada)"};
  EXPECT_EQ(NewsLanguageIndex(regional, "English"), 1u);
}

TEST(NewsBaseTest, AnInboxMessageGivesAnEntryWithARewardBlockOnlyForRewardData) {
  const auto entry = FromJsonText<InboxEntry>(R"({"messageID": "m1", "read": false, "messageJSON": {"data": {
      "type": "reward", "title": "Inbox/Title", "message": "plain text", "rewardID": "r1", "claimed": false,
      "rewardList": [{"type": "currency", "currencyType": "credits", "amount": 5}]}}})");
  const auto translate = [](std::string_view key) -> std::optional<std::string> {
    return key == "Inbox/Title" ? std::optional<std::string>("Welcome") : std::nullopt;
  };
  // The title is a known term and is translated. The message has no translation, so its own text
  // is kept.
  const NewsBase news = NewsBase::FromInbox(entry, translate, "1/3/2027");
  EXPECT_EQ(news.Id, "m1");
  EXPECT_EQ(news.Name, "Welcome");
  EXPECT_EQ(news.Header, "Welcome");
  EXPECT_EQ(news.Date, "1/3/2027");
  const auto reward = news.Reward("r1");
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->Text, "plain text");
  EXPECT_FALSE(reward->Value);
  EXPECT_EQ(reward->Rewards.size(), 1u);

  const auto info = FromJsonText<InboxEntry>(R"({"messageID": "m2", "messageJSON": {"data": {"type": "info",
      "title": "Hi"}}})");
  EXPECT_TRUE(NewsBase::FromInbox(info, translate, "").Content.empty());
}

TEST(EventTimestampsTest, TheFirstDocumentWithTheEventsOwnStudioIdDecides) {
  const auto moment = [](std::optional<std::string> studioId, std::int64_t at) {
    auto document = MakeShared<EventTimestamps>();
    document->StudioId = std::move(studioId);
    document->DateInMillisecondsSinceUnixEpoch = at;
    return document;
  };
  // "b" is the ending of "ab" and stands before it, so a comparison by suffix would give 2 in
  // place of 3. Of the two documents for "ab" the earlier one in the list wins, and an empty id
  // must not match everything.
  const std::vector<Shared<EventTimestamps>> list = {moment(std::nullopt, 1), moment("b", 2), moment("ab", 3),
                                                     moment("", 4), moment("ab", 5)};
  EXPECT_EQ(FindMoment(list, "ab")->DateInMillisecondsSinceUnixEpoch, 3) << "a studio id that only ends the event's";
  EXPECT_EQ(FindMoment(list, "b")->DateInMillisecondsSinceUnixEpoch, 2);
  EXPECT_FALSE(FindMoment(list, "zzz")) << "an empty studio id matched an event";
  EXPECT_FALSE(FindMoment(list, "a"));
  // A document without a studio id is read, and matches nothing.
  EXPECT_FALSE(FromJsonText<EventTimestamps>(R"({"studioId": null})").StudioId);
}

}  // namespace
}  // namespace corvane::social
