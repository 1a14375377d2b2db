/*
 * Exercises the path of a request through the backend controller: feature gate, blocker, delivery,
 * error handling, timeout and recovery of lost answers. Signals and callbacks all write into one
 * list of steps, so a test compares the exact order of effects and not just their presence.
 * Requests go out in the callback style through `Send` or as an awaitable answer through `Ask`.
 * The closing tests cover pushed messages and the choice of environment before the link starts.
 */
#include "core/time.h"
#include "game/app/i_feature_controller.h"
#include "game/backend/backend_fixture.h"
#include "game/backend/backend_signals.h"
#include "game/backend/model/account_responses.h"
#include "game/backend/script_messages.h"
#include "game/challenges/model/mission_signals.h"
#include "game/ui/blocker_signal.h"
#include "support/loopback_http_server.h"

namespace corvane::backend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Request = platform::BackendRequest;

// Closes one single event, GET_TOPX, and does so just for the overload that takes a request. The
// overloads by name report each feature as open.
struct ClosedArena : Object, app::IFeatureController {
  bool FeatureActive(std::string_view) const override { return true; }
  bool FeatureActive(std::string_view, int&) const override { return true; }
  bool FeatureActive(const Request& request) const override { return request.EventKey() != "GET_TOPX"; }
  int GetLevelForNextFeatureUnlock(int) const override { return -1; }
  bool IsFeatureUnlockedOnLevelUp(int) const override { return false; }
};

class BackendControllerTest : public test::BackendFixture {
 protected:
  // The feature controller must be bound before the container starts. The subscriptions come
  // afterwards, so `steps` holds nothing from the start itself.
  void SetUp() override {
    container->Bind<ClosedArena>().As<app::IFeatureController>();
    container->Start();
    bus.Subscribe<ui::BlockerSignal>({this, [this](const auto& signal) { Note(EnumName(signal.Status)); }});
    bus.Subscribe<PostProcessSignal>({this, [this] { Note("post-processed"); }});
    bus.Subscribe<challenges::MissionProgressChangedSignal>({this, [this] { Note("progress"); }});
    bus.Subscribe<UnhandledErrorSignal>({this, [this](const auto& signal) { Note("notice " + signal.Error.Code); }});
    bus.Subscribe<AnswerLostSignal>({this, [this](const auto& signal) { Note("lost " + signal.EventKey); }});
  }

  void Note(std::string step) { steps.push_back(std::move(step)); }

  void Send(const char* eventKey, bool handleErrors = true, bool showBlocker = true) {
    // Passing null in place of this handler leaves the error to the controller, which may then
    // send an `UnhandledErrorSignal`, noted as "notice".
    const OnError onError(this, [this](const GSError& error) { Note("error " + error.Code); });
    Get<BackendController>().SendRequest<SetPlayerNameResponse>(
        {this, [this](const auto& record) { Note("got " + record->UserName); }}, handleErrors ? onError : nullptr,
        Request::LogEvent(eventKey), showBlocker);
    Frames();
  }

  // Returns while the request is still open, unless it was turned down before sending. Sends no
  // blocker signals, so such tests see no "Loading" step.
  Answer<SetPlayerNameResponse> Ask(const char* eventKey) {
    const auto answer = Get<BackendController>().SendRequestAsync<SetPlayerNameResponse>(Request::LogEvent(eventKey));
    Frames();
    return answer;
  }

  std::vector<std::string> steps;
};

TEST_F(BackendControllerTest, TheCallbackStyleEndsEveryRequestOnce) {
  struct Case {
    const char* ScriptData;
    const char* Errors;
    bool HandleErrors;
    std::vector<std::string> Steps;
  };
  // Each case opens with "Loading" and closes with one "Complete" or "Failed", which keeps the
  // blocker balanced. An empty answer and one of the wrong type count as errors too, as with a
  // list where a name belongs. Without a handler, a backend error raises a notice, but an
  // unreadable answer just ends in "Failed".
  const Case cases[] = {
      {R"({"userName": "Ada", "dailyTaskUpdated": []})",
       "",
       true,
       {"Loading", "progress", "post-processed", "got Ada", "Complete"}},
      {"", R"({"error": "userName-short"})", true, {"Loading", "error userName-short", "Failed"}},
      {"{}", R"({"error": "userName-short"})", false, {"Loading", "notice userName-short", "Failed"}},
      {"", "", true, {"Loading", "error no-script-data", "Failed"}},
      {R"({"userName": []})", "", true, {"Loading", "error failed_deserialization", "Failed"}},
      {R"({"userName": []})", "", false, {"Loading", "Failed"}},
  };
  for (const Case& test : cases) {
    steps.clear();
    Send("SET_PLAYERNAME", test.HandleErrors);
    backend->Answer(backend->Requests.size() - 1, test.ScriptData, test.Errors);
    Frames();
    EXPECT_EQ(steps, test.Steps) << test.ScriptData << test.Errors;
  }
}

// The blocker counts the requests that it shows. A quiet request is not counted, so its end must not count one down:
// that would let the player tap through while a shown request still runs.
TEST_F(BackendControllerTest, AQuietRequestLeavesTheBlockerOfAShownOneStanding) {
  std::vector<std::string> blockers;
  bus.Subscribe<ui::BlockerSignal>(
      {this, [&blockers](const ui::BlockerSignal& signal) {
         blockers.push_back(fmt::format("{} {}", EnumName(signal.Status), signal.IgnoreBlocker ? "quiet" : "shown"));
       }});
  // Stays unanswered as request 0 while two quiet requests come and go, one succeeding and one
  // failing.
  Send("SHOWN");
  for (const char* errors : {"", R"({"error": "refused"})"}) {
    Send("QUIET", true, false);
    backend->Answer(backend->Requests.size() - 1, R"({"userName": "Ada"})", errors);
    Frames();
  }
  backend->Answer(0, R"({"userName": "Ada"})");
  Frames();
  // Quiet requests announce their start, marked as such, but never their end. The only "Complete"
  // belongs to the shown request.
  EXPECT_THAT(blockers, ElementsAre("Loading shown", "Loading quiet", "Loading quiet", "Complete shown"));
}

TEST_F(BackendControllerTest, AClosedFeatureSendsNothing) {
  Send("GET_TOPX");
  EXPECT_EQ(Ask("GET_TOPX").Result().Error->Code, "featureDisabled");
  // The single step is from `Send`: the blocker was not even raised, because the gate is asked
  // before anything else happens. `Ask` returns its error at once.
  EXPECT_THAT(steps, ElementsAre("error featureDisabled"));
  EXPECT_THAT(backend->Requests, IsEmpty());
}

TEST_F(BackendControllerTest, AnswersAreDeliveredInTheOrderOfTheirArrival) {
  Send("FIRST");
  Send("SECOND");
  // Drops the two "Loading" steps, leaving just the deliveries to compare.
  steps.clear();
  // Both answers arrive before any frame runs. The error needs no reading, yet it must not
  // overtake the first answer, whose steps all come before it.
  backend->Answer(0, R"({"userName": "slow to read"})");
  backend->Answer(1, "", R"({"error": "quick"})");
  Frames();
  EXPECT_THAT(steps, ElementsAre("post-processed", "got slow to read", "Complete", "error quick", "Failed"));
}

TEST_F(BackendControllerTest, AnErrorWithScriptDataIsStillAnErrorAndIsReported) {
  bus.Subscribe<ReportAnalyticsGSErrorSignal>({this, [this](const auto& signal) { Note("reported " + signal.Code); }});
  const auto answer = Ask("LEVEL_ITEM");
  backend->Answer(0, R"({"userName": "Ada"})", R"({"error": "partly"})");
  Frames();
  // The caller gets both the data and the error. The data is still post-processed, so state
  // changes that came with a partial failure are not missed.
  EXPECT_EQ(answer.Result().Data->UserName, "Ada");
  EXPECT_EQ(answer.Result().Error->Code, "partly");
  EXPECT_THAT(steps, ElementsAre("reported partly", "post-processed"));
}

TEST_F(BackendControllerTest, ALostAnswerIsFetchedAgainEvenWhileTimeIsPaused) {
  // With game time standing still, a timeout measured in scaled time would never come.
  Time::SetScale(0);
  for (const bool sameRequest : {true, false}) {
    backend->Requests.clear();
    steps.clear();
    const auto answer = Ask("OPEN_SOURCE");
    Frames(301);
    ASSERT_EQ(backend->Requests.size(), 2u);
    // The answer is asked for by event name, not by request id, so the backend may return one that
    // belongs to an earlier request of the same kind.
    EXPECT_TRUE(backend->Requests[1].Data == ParseJson(R"({"eventKey": "GET_RESPONSE_DATA", "key": "OPEN_SOURCE"})"));

    // Only a stored answer with the id of the lost request is accepted. With "older" the caller
    // gets a timeout and no data.
    const platform::BackendAnswer stored{sameRequest ? backend->Requests[0].RequestId : "older",
                                         JsonObject{{"userName", "Ada"}}};
    backend->Answer(1, WriteJson(JsonObject{{"responseData", stored.ToJson()}}));
    Frames();
    EXPECT_EQ(answer.Result().Error.value_or(GSError{}).Code, sameRequest ? "" : "timeout");
    EXPECT_EQ(static_cast<bool>(answer.Result().Data), sameRequest);
    // Even a stored answer is older than what came meanwhile.
    const std::vector<std::string> expected{"lost OPEN_SOURCE", "post-processed"};
    // When the stored answer is rejected, "post-processed" must be missing, since nothing of it
    // was applied; just the first step remains.
    EXPECT_EQ(steps, std::vector(expected.begin(), expected.begin() + (sameRequest ? 2 : 1)));
  }
}

TEST_F(BackendControllerTest, ALostAnswerToACallbackIsFetchedAgainToo) {
  Send("OPEN_SOURCE");
  Frames(901);
  ASSERT_EQ(backend->Requests.size(), 2u);
  EXPECT_TRUE(backend->Requests[1].Data == ParseJson(R"({"eventKey": "GET_RESPONSE_DATA", "key": "OPEN_SOURCE"})"));
  const platform::BackendAnswer stored{backend->Requests[0].RequestId, JsonObject{{"userName", "Ada"}}};
  backend->Answer(1, WriteJson(JsonObject{{"responseData", stored.ToJson()}}));
  Frames();
  // The blocker stays up across the second request: one "Loading" and one "Complete" cover both,
  // and the callback is called once.
  EXPECT_THAT(steps, ElementsAre("Loading", "lost OPEN_SOURCE", "post-processed", "got Ada", "Complete"));
}

TEST_F(BackendControllerTest, OtherEventsJustTimeOut) {
  const auto answer = Ask("GET_TASKS");
  Frames(301);
  EXPECT_EQ(answer.Result().Error->Code, "timeout");
  // Not every event is fetched again. For this one the loss is signalled and the caller gets the
  // timeout, with no second request.
  EXPECT_EQ(backend->Requests.size(), 1u);
  EXPECT_THAT(steps, ElementsAre("lost GET_TASKS"));
}

TEST_F(BackendControllerTest, ARestartDropsWhatIsInFlight) {
  const auto answer = Ask("OPEN_SOURCE");
  // Runs as a task of its own, so it can cancel the waiting request without cancelling itself.
  loop.Await([]() -> Async<> { co_await CancelOtherTasks(); }());
  backend->Answer(0, "{}");
  Frames();
  // The late answer finds nobody waiting. The caller sees a cancellation instead of a result, and
  // not even a loss is signalled.
  EXPECT_THROW(answer.Result(), Cancelled);
  EXPECT_THAT(steps, IsEmpty());
}

TEST_F(BackendControllerTest, PushesReachTheListenersOfTheirCodeUntilDisposal) {
  ScriptMessage_SHOP_PRODUCT_UPDATE::Listener() +=
      {this, [this](const ScriptMessage& message) { Note(WriteJson(message.Data)); }};
  Frames();
  backend->Say(ScriptMessage{.ExtCode = "productUpdate", .Data = {{"n", 1}}});
  // Carries another code, so the listener above must not hear it.
  backend->Say(ScriptMessage{.ExtCode = "BanMessage"});
  Frames();
  EXPECT_THAT(steps, ElementsAre(R"({"n":1})"));

  container->Dispose();
  // The listener is reached through the message type, not through the container. Unless disposal
  // clears it, it would outlive this test and keep pointing at it.
  EXPECT_FALSE(ScriptMessage_SHOP_PRODUCT_UPDATE::Listener().HasListeners());
}

struct GatewayCase {
  int Status;
  const char* Body;
  bool Preview;
};

class VersionGatewayTest : public test::BackendFixture, public testing::WithParamInterface<GatewayCase> {};

TEST_P(VersionGatewayTest, ChoosesTheEnvironmentAndConnectsInAnyCase) {
  test::LoopbackHttpServer gateway;
  gateway.Answer("/default", {GetParam().Status, GetParam().Body});
  // Has to be set before the container starts, because the start sets off the question to the
  // gateway.
  services->Settings.VersionGatewayUrl = gateway.Url("/default");
  container->Start();
  // The link waits for the gateway's answer, since the environment must be known before it
  // connects.
  EXPECT_FALSE(services->Link().IsStarted());
  Frames();
  EXPECT_TRUE(services->Link().IsStarted());
  EXPECT_EQ(services->Link().IsPreview(), GetParam().Preview);
}

INSTANTIATE_TEST_SUITE_P(Answers, VersionGatewayTest,
                         testing::Values(GatewayCase{200, R"({"Versions": [["1.0.0.0"], ["1.2.3.4"]]})", true},
                                         GatewayCase{200, R"({"Versions": [["1.2.3"]]})", false},
                                         GatewayCase{200, "<html>", false},
                                         GatewayCase{404, R"({"Versions": [["1.2.3.4"]]})", false}));

}  // namespace
}  // namespace corvane::backend
