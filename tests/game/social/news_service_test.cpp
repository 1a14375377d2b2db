/*
 * Runs the news service in a real container with a scripted web clock, a term source read from a
 * temporary CSV file and a reward controller that counts its calls. A build waits for the synced
 * documents and the time gate, so a test first sets the Initialized flag and then lets frames
 * pass. Rewards from the inbox or from pushes are listed ahead of the articles, and the ids of
 * read articles are kept in the preferences per player. The closing tests drive the popup and the
 * time gate directly.
 */
#include "game/social/news/news_service.h"

#include <gmock/gmock.h>

#include "core/scope_exit.h"
#include "core/text.h"
#include "core/waits.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_group.h"
#include "game/backend/account/account_fixture.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/social/model/social_collections.h"
#include "game/social/news/news_popup.h"
#include "game/social/news/news_popup_signal.h"
#include "game/social/news/time_gate_service.h"
#include "platform/files.h"

namespace corvane::test {
namespace {

using social::INewsService;
using testing::ElementsAre;

/// A web clock that answers as the test has set it.
class ScriptedGate final : public social::TimeGateService {
 public:
  using TimeGateService::TimeGateService;

  int Reads = 0;
  bool Throws = false;
  // Left empty, the web clock answers without a time.
  std::optional<Instant> Answer;

 private:
  Async<std::optional<data::WorldClockTime>> ReadWebClock() override {
    // Counted before the wait and the throw, so a failed read counts as well.
    ++Reads;
    // Keeps the read open for a frame, so that a second query can arrive while the first still
    // waits. An immediate answer would leave nothing to share.
    co_await NextFrame();
    if (Throws) throw std::runtime_error("no network");
    co_return Answer ? std::optional(data::WorldClockTime{*Answer}) : std::nullopt;
  }
};

/// The articles of the test's own source.
class TestNews final : public social::NewsService {
 public:
  using NewsService::NewsService;
  // Static, so that Install can set it before the container has made the service. Each fixture
  // replaces it with its own source.
  static inline Ref<engine::TermSource> Source;

 private:
  Ref<engine::TermSource> FindNewsSource() const override { return Source; }
};

class Rewards final : public Object, public backend::ITransactionController {
 public:
  int Shown = 0;
  // Returns a reference, so the empty list has to be a member that outlives the call.
  const std::vector<Shared<items::Reward>>& CachedRewards() const override { return _none; }
  void AddCachedRewards(const std::vector<Shared<items::Reward>>&) override {}
  void PreProcessTransaction(const items::CostsData&, Callback<void(Permission)>) override {}
  void ProcessResponse(const backend::GSResponse&) override {}
  void ShowAndDisposeCachedRewards(bool, Callback<void()>) override { ++Shown; }
  void ShowAndDisposeCachedRewardsOutcome(bool, Callback<void()>) override {}
  void DisposeCachedRewardsWithoutPopup(Callback<void()>) override {}

 private:
  std::vector<Shared<items::Reward>> _none;
};

// News/b comes before News/a because 5 is above 2. News/broken fails on the index "one",
// News/later waits for the moment next_week, and Misc/m belongs to neither list. Events/e has no
// order and so counts as 0, and its " TRUE " is padded to show that the flag is read leniently.
constexpr std::string_view Articles =
    "Key,English,German\n"
    "News/a/Name,Alpha,Alpha\n"
    "News/a/Order,2,2\n"
    "News/a/Content/1,Hello,Hallo\n"
    "News/a/ShowPopup,true,true\n"
    "News/broken/Name,Broken,Kaputt\n"
    "News/broken/Content/one,x,x\n"
    "News/later/Name,Later,Später\n"
    "News/later/StartTime,next_week,next_week\n"
    "News/later/Content/1,Soon,Bald\n"
    "News/b/Name,Beta,Beta\n"
    "News/b/Order,5,5\n"
    "News/b/Content/1,Hi,Hi\n"
    "Events/e/Name,Raid,Angriff\n"
    "Events/e/Content/1,Go,Los\n"
    "Events/e/ShowPopup, TRUE ,true\n"
    "Misc/m/Name,Not news,Keine\n";

// Each "@" is replaced by the message's id, so "m1" gets the title "Gift m1" and the reward id
// "r-m1".
constexpr std::string_view RewardMessage = R"({"messageID": "@", "messageJSON": {"data": {"type": "reward",
    "title": "Gift @", "message": "Take it", "rewardID": "r-@", "rewardList": []}}})";

/// What the services under test need before the fixture's container starts.
struct NewsParts {
  platform::TemporaryFolder terms;
  Rewards rewards;
};

// NewsParts must stay the first base. Bases are built in the order they are listed, so the folder
// and the reward controller exist when AccountFixture is constructed with the callback that uses
// them, and they are destroyed after it.
class NewsServiceTest : protected NewsParts, public AccountFixture {
 protected:
  NewsServiceTest()
      : AccountFixture([parts = static_cast<NewsParts*>(this)](Container& services, LevelDocuments& documents) {
          Install(services, documents, *parts);
        }) {
    AddMoment("next_week", loop.Clock.Now() + std::chrono::days(7));
    // A moment without a studio id, far in the future. If it matched by mistake, articles and
    // queries that name no known moment would be held back.
    AddMoment(std::nullopt, loop.Clock.Now() + std::chrono::days(700));
  }

  static void Install(Container& services, LevelDocuments& documents, NewsParts& parts) {
    // The order matters: the file is written before its folder is added as a source, and the
    // source is set before the service that reads it is bound.
    platform::WriteFileAtomically(parts.terms / "news.csv", Articles);
    TestNews::Source = engine::Localization::Get().AddSource("test-news", parts.terms.Path());
    services.BindInstance(parts.rewards).As<backend::ITransactionController>();
    // Bound under its own type too, which lets Gate() reach the fake's counters and switches.
    services.Bind<ScriptedGate>().As<ScriptedGate, social::TimeGateService>();
    services.Bind<TestNews>().As<social::NewsService, INewsService, IInitializable, IDisposable>();
    // The first build begins at the start, and waits for the synced data.
    documents.Initialized = false;
  }
  void AddMoment(std::optional<std::string> studioId, Instant at) {
    auto document = std::make_shared<social::EventTimestamps>();
    document->StudioId = std::move(studioId);
    document->DateInMillisecondsSinceUnixEpoch = ToUnixMilliseconds(at);
    levels.AddDocument(std::string(social::EventTimestampsCache::Name), std::move(document));
  }

  social::NewsService& Service() { return *container->Resolve<social::NewsService>(); }
  ScriptedGate& Gate() { return *container->Resolve<ScriptedGate>(); }

  std::vector<std::string> Ids(const INewsService::Entries& list) {
    std::vector<std::string> ids;
    for (const auto& entry : list) ids.push_back(entry->Id);
    return ids;
  }
  std::string Stored(std::string_view player = "p1") {
    return services->Preferences.GetString(fmt::format("readNews_{}", player));
  }
  static std::string Message(std::string_view id) { return ReplaceAll(RewardMessage, "@", id); }
  /// Answers the inbox request of the character that has just loaded.
  void AnswerInbox(std::vector<std::string_view> ids) {
    std::vector<std::string> messages;
    messages.reserve(ids.size());
    for (const auto id : ids) messages.push_back(Message(id));
    // A failed assertion here leaves this helper but not the test that called it.
    ASSERT_EQ(Sent().EventKey(), "GET_INBOX_MESSAGES");
    // Doubled braces are fmt's way to write a single one. The braces inside the messages need no
    // doubling, since they come in as an argument and are not read as format text.
    Answer(fmt::format(R"({{"playerInboxList": [{}]}})", fmt::join(messages, ",")));
  }
  void Push(std::string_view id) {
    // A push carries the inner data and hands over the id beside it, whereas an inbox answer wraps
    // both in one object.
    const Json data = ParseJson(Message(id)).at("messageJSON").at("data");
    backend->Say(
        platform::BackendMessage{.ExtCode = "inboxMessage", .Data = data.as_object(), .MessageId = std::string(id)});
    Frames();
  }
  void LoadImages() {
    // Has to come first, or the load would still be waiting for the synced data when the frames
    // run out.
    moments.Initialized = true;
    Service().LoadImages().Forget();
    Frames(30);
  }

  // Another name for the fixture's level documents, not a second set. Its Initialized flag is the
  // one that Install clears.
  SyncedDocuments& moments = levels;
};

TEST_F(NewsServiceTest, ListsTheOpenArticlesByOrderAndLeavesOutOneThatDoesNotRead) {
  LoadImages();
  EXPECT_TRUE(Service().IsBuilt());
  EXPECT_THAT(Ids(Service().NewsEntries()), ElementsAre("News/b", "News/a"));
  EXPECT_THAT(Ids(Service().EventEntries()), ElementsAre("Events/e"));
  // Two news articles and one event. The broken article and the one not yet open do not count.
  EXPECT_EQ(Service().UnreadMessages(), 3);
  EXPECT_THAT(log.Texts(LogType::Warning), testing::Contains(testing::HasSubstr("broken is left out")));
}

TEST_F(NewsServiceTest, ReadIdsSurviveACharacterChangeBeforeTheFirstBuild) {
  services->Preferences.SetString("readNews_p1", "News/a;News/gone");
  LoadAccount();
  AnswerInbox({});
  // No lists are built yet, so there is nothing to check the ids against. Clearing out unknown ids
  // at this point would lose News/a as well.
  EXPECT_EQ(Stored(), "News/a;News/gone");

  moments.Initialized = true;
  LoadImages();
  EXPECT_TRUE(Service().NewsEntries().back()->WasRead);
  EXPECT_EQ(Service().UnreadNews(), 1);
  // Against built lists, an id that no longer names an article goes.
  Get<backend::ICharacterController>().OnCharacterChanged();
  EXPECT_EQ(Stored(), "News/a");
}

TEST_F(NewsServiceTest, BuildsThatWaitForTheTimeGateRunOneAfterTheOther) {
  // Together with the build from the start, several builds now wait for the same flag. If they
  // filled the lists side by side, ids would repeat and the unread count would exceed two.
  Service().BuildData().Forget();
  Service().BuildData().Forget();
  Frames();
  moments.Initialized = true;
  Frames(30);
  EXPECT_THAT(Ids(Service().NewsEntries()), ElementsAre("News/b", "News/a"));
  EXPECT_EQ(Service().UnreadNews(), 2);
}

TEST_F(NewsServiceTest, AnArticleIsMarkedReadOnceAndARewardNever) {
  LoadAccount();
  AnswerInbox({"m1"});
  LoadImages();
  const auto& list = Service().NewsEntries();
  ASSERT_THAT(Ids(list), ElementsAre("m1", "News/b", "News/a"));
  // The result tells whether the call changed anything: false for a reward, and false again for an
  // article already read. The reward therefore stays unread, and with News/a makes the count of
  // two.
  EXPECT_FALSE(Service().MarkAsRead(list[0]));
  EXPECT_TRUE(Service().MarkAsRead(list[1]));
  EXPECT_FALSE(Service().MarkAsRead(list[1]));
  EXPECT_EQ(Stored(), "News/b");
  EXPECT_EQ(Service().UnreadNews(), 2);
}

TEST_F(NewsServiceTest, PushedRewardsJoinTheHeldOnesAndComeBackAfterARebuild) {
  LoadAccount();
  AnswerInbox({"m1"});
  Push("early");  // Before the pictures are loaded: dropped.
  LoadImages();
  Push("m2");
  // The pushed reward goes to the front, ahead of those from the inbox answer.
  EXPECT_THAT(Ids(Service().NewsEntries()), ElementsAre("m2", "m1", "News/b", "News/a"));

  // A term that is no article changes the source all the same, and so rebuilds the lists.
  platform::WriteFileAtomically(terms / "news.csv", std::string(Articles) + "Misc/n/Name,New,Neu\n");
  TestNews::Source->Import();
  Frames(30);
  // No new inbox answer arrives in between, so both rewards must come from what the service holds.
  // Losing the pushed one would show here.
  EXPECT_THAT(Ids(Service().NewsEntries()), ElementsAre("m2", "m1", "News/b", "News/a"));
  EXPECT_EQ(Service().UnreadNews(), 4);
}

TEST_F(NewsServiceTest, ASourceReadAgainIsTakenUpOnlyWhenItBringsNewTerms) {
  LoadImages();
  // Matches the whole log line, and thus counts how often the service took up a changed source.
  const auto updates = [&] { return std::ranges::count(log.Texts(LogType::Log), "NewsService: news source updating"); };
  TestNews::Source->Import();
  Frames(30);
  // The file is the same as before, so reading it again must not start a rebuild.
  EXPECT_EQ(updates(), 0);

  platform::WriteFileAtomically(terms / "news.csv",
                                std::string(Articles) + "News/c/Name,Gamma,Gamma\nNews/c/Content/1,New,Neu\n");
  TestNews::Source->Import();
  Frames(30);
  EXPECT_EQ(updates(), 1);
  // News/c has no order, which counts as 0 and puts it behind News/a with 2.
  EXPECT_THAT(Ids(Service().NewsEntries()), ElementsAre("News/b", "News/a", "News/c"));
}

TEST_F(NewsServiceTest, AnArticleIsReadInTheChosenLanguageAlone) {
  LoadImages();
  ASSERT_TRUE(engine::Localization::Get().SetLanguage("German"));
  // The localization is shared by the whole process. The guard restores English even when an
  // assertion ends the test early, since the other tests expect English.
  const ScopeExit back([] { engine::Localization::Get().SetLanguage("English"); });
  Frames(30);
  // Gamma has no German name, so in German it has none at all, and is not listed.
  platform::WriteFileAtomically(terms / "news.csv",
                                std::string(Articles) + "News/c/Name,Gamma,\nNews/c/Content/1,New,Neu\n");
  TestNews::Source->Import();
  Frames(30);
  EXPECT_THAT(Ids(Service().NewsEntries()), ElementsAre("News/b", "News/a"));
}

TEST_F(NewsServiceTest, AnotherCharacterDoesNotSeeThePreviousOnesRewards) {
  LoadAccount();
  AnswerInbox({"m1"});
  LoadImages();
  Get<backend::IAccountManagementController>().InitializeAsync().Forget();
  Answer(R"({"playerAccount": {"playerID": "p2", "activeInstance": "north", "playerInstances": {"north":
        {"displayName": "Bo#1", "playerLevel": 2, "maxLevel": 10}}, "playerDoc": {"activeInstance": "north"}}})");
  Answer(R"({"characterData": {"level": 2, "balances": {"CREDITS": 5}}, "secsToInstanceReset": 600})");
  // The new character's inbox request has not been answered yet. The old reward must therefore go
  // with the change of character and not wait for the new list.
  EXPECT_THAT(Ids(Service().NewsEntries()), ElementsAre("News/b", "News/a"));
}

TEST_F(NewsServiceTest, AClaimLeavesTheListOnlyWhenTheBackendAgrees) {
  LoadAccount();
  AnswerInbox({"m1"});
  LoadImages();
  Service().ClaimReward("").Forget();
  Service().ClaimReward("r-unknown").Forget();
  Frames();
  // Neither an empty nor an unknown reward id sends anything, so the last request is still the one
  // for the inbox.
  EXPECT_EQ(backend->Requests.back().EventKey(), "GET_INBOX_MESSAGES");

  Service().ClaimReward("r-m1").Forget();
  EXPECT_EQ(Sent().EventKey(), "UPDATE_INBOX_MESSAGE");
  Refuse("inbox-reward-claimed");
  // The entry is removed on the answer and not on the request, so a refusal leaves the list as it
  // was and shows no reward.
  EXPECT_THAT(Ids(Service().NewsEntries()), ElementsAre("m1", "News/b", "News/a"));
  EXPECT_EQ(rewards.Shown, 0);

  Service().ClaimReward("r-m1").Forget();
  Sent();
  Answer(R"({"inboxRewardCollected": true})");
  EXPECT_THAT(Ids(Service().NewsEntries()), ElementsAre("News/b", "News/a"));
  EXPECT_EQ(Service().UnreadNews(), 2);
  EXPECT_EQ(rewards.Shown, 1);
}

TEST_F(NewsServiceTest, ThePopupShowsTheLowestOrderOfTheListsFirstAndOnlyUntilItIsRead) {
  // Listening starts before the load, so a signal sent during it would be counted too.
  Heard<social::NewsPopupSignal> popups{bus};
  LoadImages();
  EXPECT_TRUE(Service().ShowNewsPopups({}));
  ASSERT_EQ(popups.All.size(), 1u);
  // Events/e with order 0 goes before News/a with 2, the reverse of the order in the lists. News/b
  // does not ask for a popup.
  EXPECT_EQ(popups.All[0].NewsBase->Id, "Events/e");
  Service().MarkAsRead(popups.All[0].NewsBase);
  // The unread news article does not stand in for it.
  EXPECT_FALSE(Service().ShowNewsPopups({}));
}

TEST_F(NewsServiceTest, ThePopupFadesInOnceItsArticleIsInAndOutOverAFifthOfASecondAndItsArticleIsThenRead) {
  Heard<social::NewsPopupSignal> popups{bus};
  LoadImages();
  ASSERT_TRUE(Service().ShowNewsPopups({}));
  const auto popup =
      engine::Instantiate<social::NewsPopup>(engine::Template("news/news_popup"), {}, {.InjectFrom = *container});
  // In the order of the popup manager: opened, then handed its article.
  popup->Open({});
  popup->Show(popups.All.at(0));
  const auto group = popup->GetComponent<engine::CanvasGroup>();
  // Unseen while the article's blocks are laid out, which takes some frames.
  Frames(3);
  EXPECT_EQ(group->Alpha(), 0);
  // The layout takes no fixed number of frames, so the test waits for the first visible one. The
  // bound of 30 turns a popup that never appears into a failure and not an endless loop.
  int frames = 0;
  while (group->Alpha() == 0 && frames < 30) Frames(1), ++frames;
  ASSERT_LT(frames, 30);
  EXPECT_TRUE(group->Interactable());
  Frames(4);
  // Four frames after the first visible one the fade is still under way, and three more complete
  // it.
  EXPECT_LT(group->Alpha(), 1);
  Frames(3);
  EXPECT_EQ(group->Alpha(), 1);

  popup->Dispose();
  Frames(5);
  // Dispose starts the fade and does not destroy the popup at once. After five frames it is still
  // there and its article unread. By the eighth the reference tests false and the article is
  // marked, so reading is tied to the end of the fade.
  ASSERT_TRUE(popup);
  EXPECT_GT(group->Alpha(), 0);
  EXPECT_FALSE(popups.All.at(0).NewsBase->WasRead);
  Frames(3);
  EXPECT_FALSE(popup);
  EXPECT_TRUE(popups.All.at(0).NewsBase->WasRead);
}

TEST_F(NewsServiceTest, APopupWithoutAnArticleClosesUnseenAfterItsFadeAndThenRunsItsCloseAction) {
  // Static, so the close action needs no capture and cannot write to a dead local if it runs late.
  // It is reset below because a static is initialized once per process, and the test may be
  // repeated.
  static int closed;
  closed = 0;
  const auto popup =
      engine::Instantiate<social::NewsPopup>(engine::Template("news/news_popup"), {}, {.InjectFrom = *container});
  popup->Open({});
  // No article is set, so there is nothing to lay out and the alpha stays 0. The popup still lives
  // through its closing time, and the action runs once, after that.
  popup->Show({.CloseAction = [] { ++closed; }});
  const auto group = popup->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group->Alpha(), 0);
  Frames(3);
  EXPECT_TRUE(popup);
  EXPECT_EQ(closed, 0);
  Frames(6);
  EXPECT_FALSE(popup);
  EXPECT_EQ(closed, 1);
}

TEST_F(NewsServiceTest, TheTimeGateReadsTheWebClockOnceForQueriesThatWait) {
  moments.Initialized = true;
  ScriptedGate& gate = Gate();
  // Lets the work begun at the start make its own reads first, so that the count below covers just
  // the two queries.
  Frames();
  const int before = gate.Reads;
  // The web clock is eight days ahead and the moment seven, so by its time the moment has passed.
  // As a start it opens the first query, as an end it closes the second. The device clock would
  // say the opposite.
  gate.Answer = loop.Clock.Now() + std::chrono::days(8);
  auto first = gate.IsAvailable("next_week");
  auto second = gate.IsAvailable("", "next_week");
  Frames();
  EXPECT_TRUE(first.Result());
  EXPECT_FALSE(second.Result());
  EXPECT_EQ(gate.Reads, before + 1);
  // A document without a studio id matches nothing, so an unknown moment has come.
  auto unknown = gate.IsAvailable("whenever");
  // No frames run before this, so the answer must be ready without a wait.
  EXPECT_TRUE(unknown.Result());
}

TEST_F(NewsServiceTest, AWebClockThatFailsLeavesTheDeviceClockToDecide) {
  moments.Initialized = true;
  ScriptedGate& gate = Gate();
  gate.Throws = true;
  Frames();
  const int before = gate.Reads;
  auto thrown = gate.IsAvailable("next_week");
  Frames();
  // The device clock has not moved, and for it the moment is still seven days away.
  EXPECT_FALSE(thrown.Result());
  gate.Throws = false;
  gate.Answer = loop.Clock.Now() + std::chrono::days(8);
  auto next = gate.IsAvailable("next_week");
  Frames();
  EXPECT_TRUE(next.Result());
  // The failure is not remembered as an answer: the next query reads the web clock again and goes
  // by its time.
  EXPECT_EQ(gate.Reads, before + 2);
}

}  // namespace
}  // namespace corvane::test
