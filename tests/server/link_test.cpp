/*
 * Runs one set of link tests twice, once against a server in the same process and once through a
 * loopback WebSocket. Rig stands between the client and the server: it is the transport that the
 * client's link opens channels on, and it can kill the server and start it again on the same data
 * folder. Time is simulated, so nothing times out or retries until a test advances the clock and
 * updates the link. The last two tests leave the fixture and drive the listener and the TLS
 * connection themselves.
 */
#include <thread>

#include "platform/backend/websocket_listener.h"
#include "server/small_world.h"
#include "support/log_capture.h"
#include "support/tls_front.h"

namespace corvane::platform {
namespace {

using namespace std::chrono_literals;
using test::HasJson;
using test::TestClient;

constexpr const char* DeviceId = "device-of-the-link-tests";
constexpr const char* AllCurrencies = R"({"currency_type": "ALL"})";

enum class Road { InProcess, Socket };

/// A backend that can be killed and started again, reached directly or through a real loopback socket.
class Rig final : public IBackendTransport {
 public:
  Rig(const Clock& clock, Road road) : _clock(clock), _road(road) { Start(); }

  void Start() {
    auto options = test::SmallWorld();
    // The folder belongs to the rig and not to the server, so what players own outlives Kill and
    // the next Start.
    options.DataFolder = _folder.Path();
    options.AllowOperations = true;
    _server = std::make_shared<server::Server>(_clock, options);
    if (_road == Road::InProcess) return;
    // The first start passes port 0 and lets the system pick a free one. The port is then kept, so
    // a restart listens where the existing socket transport still points.
    _listener.emplace(_server, "127.0.0.1", _port);
    _port = _listener->Port();
    if (!Socket) Socket = MakeWebSocketTransport(fmt::format("ws://127.0.0.1:{}", _port));
  }

  void Kill() {
    // The listener was handed a share of the server, so it goes first and the server after it.
    _listener.reset();
    _server.reset();
  }

  std::shared_ptr<Channel> Open() override {
    // Failed attempts count too, which lets a test measure how often the link retries.
    ++Attempts;
    if (Socket) return Socket->Open();
    // Without a server, the in-process road mimics a failed connection with a channel that is
    // closed from the start.
    return _server ? _server->Open() : std::make_shared<Channel>(Channel::Status::Closed);
  }

  void Pump() override {
    if (!Socket) return _server ? _server->Pump() : void();
    Socket->Pump();
    // The network needs some real time for each step of simulated time.
    std::this_thread::sleep_for(2ms);
    // The listener sits between two pumps of the socket: the first sends what the client wrote,
    // the second fetches what the server answered. With one pump, an answer would wait for the
    // next call.
    if (_listener) _listener->Poll();
    Socket->Pump();
  }

  uint16_t Port() const { return _port; }

  std::shared_ptr<IBackendTransport> Socket;
  int Attempts = 0;

 private:
  const Clock& _clock;
  Road _road;
  TemporaryFolder _folder;
  uint16_t _port = 0;
  std::shared_ptr<server::Server> _server;
  std::optional<WebSocketListener> _listener;
};

class LinkTest : public testing::TestWithParam<Road> {
 protected:
  void SetUp() override {
    _client.SignIn();
    _client.Ok("CREATE_ACCOUNT");
  }

  void Pass(double seconds) {
    // Time moves in steps of 0.05 s with an update before each, so Pass(2) gives the link about 40
    // chances to act.
    for (const double end = _clock.Seconds() + seconds; _clock.Seconds() < end; _clock.Advance(0.05)) _link.Update();
  }

  /// Sends frames on a connection of their own, and tells whether the backend hangs up.
  bool HangsUpOn(const std::vector<std::string>& frames) {
    // This channel bypasses the client's link, but still adds one to the rig's Attempts.
    const auto channel = _rig->Open();
    channel->ToServer.assign(frames.begin(), frames.end());
    // The limit of 500 pumps turns a connection that stays open into a false result instead of an
    // endless loop.
    for (int i = 0; i < 500 && channel->State != Channel::Status::Closed; ++i) _rig->Pump();
    return channel->State == Channel::Status::Closed;
  }

  test::LogCapture _log;
  SimulatedClock _clock;
  // Declaration order matters here: the rig needs the clock, and the client needs both.
  std::shared_ptr<Rig> _rig = std::make_shared<Rig>(_clock, GetParam());
  TestClient _client{_clock, _rig, DeviceId};
  BackendLink& _link = _client.Link;
};

TEST_P(LinkTest, SignsInAnswersRefusesAndSignsOut) {
  EXPECT_TRUE(_link.IsAuthenticated());
  EXPECT_THAT(_client.Ok("GET_BALANCE", AllCurrencies),
              HasJson(R"({"eventKey": "GET_BALANCE", "balance": {"credits": 100}})"));
  EXPECT_EQ(_client.Ok("GET_ACC_DATA").at("playerAccount").at("playerID").as_string(), _link.UserId());

  const auto refused = _client.Send(BackendRequest::LogEvent("CREATE_ACCOUNT"));
  EXPECT_THAT(*refused.Errors, HasJson(R"({"error": "player-already-has-account"})"));
  EXPECT_FALSE(refused.ScriptData);

  _link.Reset();
  EXPECT_FALSE(_link.IsAuthenticated());
  EXPECT_EQ(_client.Refusal("GET_ACC_DATA"), "Request not authorized");
}

TEST_P(LinkTest, NeverAnswersWithinTheCallAndNeverAfterDisconnecting) {
  int answers = 0;
  // The 1 s limit runs out within the 2 s that follow, so neither an answer nor a timeout may
  // reach the callback after the disconnect.
  _link.Send(BackendRequest::LogEvent("GET_ACC_DATA"), 1s, {&_client, [&] { ++answers; }});
  _link.Disconnect();
  _link.Connect();
  Pass(2);
  EXPECT_EQ(answers, 0);
}

TEST_P(LinkTest, ALostAnswerTimesOutAndIsRecoveredFromTheStore) {
  _link.DropNextAnswer("GET_BALANCE");
  const double sentAt = _clock.Seconds();
  const auto lost = _client.Send(BackendRequest::LogEvent("GET_BALANCE", {{"currency_type", "ALL"}}));
  EXPECT_THAT(*lost.Errors, HasJson(R"({"error": "timeout"})"));
  EXPECT_NEAR(_clock.Seconds() - sentAt, 10, 0.1);

  // The key is in lower case although the event was sent in upper case, so the lookup must ignore
  // case. The matching request ID proves that this is the lost answer and not a new one.
  const auto stored =
      BackendAnswer::FromJson(_client.Ok("GET_RESPONSE_DATA", R"({"key": "get_balance"})").at("responseData"));
  EXPECT_EQ(stored->RequestId, lost.RequestId);
  EXPECT_THAT(*stored->ScriptData, HasJson(R"({"balance": {"credits": 100}})"));
  EXPECT_THAT(_client.Ok("GET_RESPONSE_DATA", R"({"key": "GET_ACC_DATA"})"), HasJson(R"({"responseData": null})"));
}

TEST_P(LinkTest, ADelayHoldsOneAnswerBack) {
  _link.DelayNextAnswer("GET_ACC_DATA", 3s);
  const double sentAt = _clock.Seconds();
  _client.Ok("GET_ACC_DATA");
  _client.Ok("GET_ACC_DATA");
  // The range of 3.0 to 3.6 s covers both requests. Had the delay applied to both, they would have
  // taken at least 6 s.
  EXPECT_NEAR(_clock.Seconds() - sentAt, 3.3, 0.3);
}

TEST_P(LinkTest, ADelayedAnswerHoldsBackWhatCameAfterIt) {
  // Or an older wallet would be shown over a newer one.
  std::vector<std::string> order;
  const auto note = [&](const char* name) {
    return BackendLink::AnswerCallback(&_client, [&order, name] { order.emplace_back(name); });
  };
  _link.DelayNextAnswer("GET_ACC_DATA", 3s);
  _link.Send(BackendRequest::LogEvent("GET_ACC_DATA"), 10s, note("slow"));
  _link.Send(BackendRequest::LogEvent("GET_BALANCE", {{"currency_type", "ALL"}}), 10s, note("quick"));
  Pass(2);
  EXPECT_THAT(order, testing::IsEmpty());
  Pass(1.5);
  EXPECT_THAT(order, testing::ElementsAre("slow", "quick"));
}

TEST_P(LinkTest, AFaultForAnyRequestTakesTheNextOneWhateverItIs) {
  _link.DelayNextAnswer(std::string(BackendLink::AnyRequest), 3s);
  double sentAt = _clock.Seconds();
  _client.Ok("GET_ACC_DATA");
  EXPECT_NEAR(_clock.Seconds() - sentAt, 3.3, 0.3);
  sentAt = _clock.Seconds();
  _client.Ok("GET_ACC_DATA");
  EXPECT_LT(_clock.Seconds() - sentAt, 1);

  _link.DropNextAnswer(std::string(BackendLink::AnyRequest));
  EXPECT_THAT(*_client.Send(BackendRequest::LogEvent("GET_BALANCE", {{"currency_type", "ALL"}})).Errors,
              HasJson(R"({"error": "timeout"})"));
}

TEST_P(LinkTest, DeliversPushes) {
  _client.Ok("push", R"({"code": "adminMessage", "title": "Hello", "data": {"n": 1}})");
  Pass(0.5);
  ASSERT_EQ(_client.Pushes.size(), 1U);
  EXPECT_EQ(_client.Pushes[0].Key(), ".ScriptMessage_adminMessage");
  EXPECT_EQ(_client.Pushes[0].Title, "Hello");
  EXPECT_EQ(_client.Pushes[0].Data.at("n"), 1);
}

TEST_P(LinkTest, KeepsAliveWhenIdleAndAfterAJumpInTime) {
  // Three seconds pass without a request, yet the silence stays under one second, so something
  // must keep arriving on its own.
  for (int i = 0; i < 30; ++i) {
    Pass(0.1);
    EXPECT_LT(_link.SecondsSinceLastMessage(), 1);
  }
  _clock.Advance(1h);
  _link.Update();
  // An hour skipped in one step must not count as an hour of silence. The single attempt shows
  // that the link did not reconnect.
  EXPECT_EQ(_link.SecondsSinceLastMessage(), 0);
  EXPECT_EQ(_rig->Attempts, 1);
}

TEST_P(LinkTest, BacksOffWhileTheServerIsDeadAndResumesWhenItComesBack) {
  _link.SetRetry(2, 3);
  _client.Ok("pay", R"({"price": {"credits": 40}})");
  _rig->Kill();
  Pass(8);
  EXPECT_FALSE(_link.IsAuthenticated());
  EXPECT_GT(_link.SecondsSinceLastMessage(), 1.5);
  // The first connection is one of these attempts, so two to five retries are allowed in eight
  // seconds.
  EXPECT_THAT(_rig->Attempts, testing::AllOf(testing::Ge(3), testing::Le(6)));

  _rig->Start();
  // Nobody signs in again here: the link has to reconnect and resume by itself. The 60 credits are
  // the 100 at the start less the 40 paid before the kill.
  EXPECT_THAT(_client.Ok("GET_BALANCE", AllCurrencies), HasJson(R"({"balance": {"credits": 60}})"));
  EXPECT_TRUE(_link.IsAuthenticated());
}

TEST_P(LinkTest, ASignInElsewhereEndsTheSessionEvenWhileOffline) {
  // The same device ID means the same player, so this sign-in takes the session away from the
  // first client.
  TestClient second(_clock, _rig, DeviceId);
  second.SignIn();
  Pass(0.5);
  EXPECT_EQ(_client.TakePushes(MessageClass::SessionTerminated).size(), 1U);
  EXPECT_EQ(_client.Refusal("GET_ACC_DATA"), "Request not authorized");

  // The roles are now swapped while the second client cannot hear of it. It must learn of the lost
  // session on its return, and not take it back by resuming.
  second.Link.SetOffline(true);
  _client.SignIn();
  second.Link.SetOffline(false);
  EXPECT_EQ(second.Refusal("GET_ACC_DATA"), "Request not authorized");
  EXPECT_EQ(second.TakePushes(MessageClass::SessionTerminated).size(), 1U);
  _client.Ok("GET_ACC_DATA");
}

TEST_P(LinkTest, BadFramesAndFloodsCloseThatConnectionOnly) {
  const auto frame = [](const std::string& data) {
    return R"({"type": "LogEventRequest", "requestId": "1", "data": )" + data + "}";
  };
  EXPECT_TRUE(HangsUpOn({"not json"}));
  EXPECT_TRUE(HangsUpOn({R"({"type": "LogEventRequest", "data": {}})"}));
  // The brackets are balanced, so it is the depth of 5000 that gets this frame refused and not its
  // syntax.
  EXPECT_TRUE(HangsUpOn({frame(R"({"a": )" + std::string(5000, '[') + std::string(5000, ']') + "}")}));
  // The text alone fills MaxRequestBytes, so the frame around it takes the whole over the limit.
  EXPECT_TRUE(HangsUpOn({frame(R"({"a": ")" + std::string(MaxRequestBytes, 'x') + "\"}")}));
  EXPECT_TRUE(HangsUpOn(std::vector(2000, frame("{}"))));

  _client.Ok("GET_ACC_DATA");
  // One attempt by the client and five by HangsUpOn make six, so the client's own connection was
  // never replaced.
  EXPECT_EQ(_rig->Attempts, 6);
}

INSTANTIATE_TEST_SUITE_P(Transports, LinkTest, testing::Values(Road::InProcess, Road::Socket),
                         [](const auto& info) { return info.param == Road::Socket ? "Socket" : "InProcess"; });

TEST(Listener, LetsInACrowdThatConnectsAtOnce) {
  // Each poll used to take one waiting connection, so under load the last of a crowd waited past their time limits.
  constexpr size_t Crowd = 60;
  const SimulatedClock clock;
  const TemporaryFolder folder;
  auto options = test::SmallWorld();
  options.DataFolder = folder.Path();
  WebSocketListener listener(std::make_shared<server::Server>(clock, options), "127.0.0.1", 0, {.PerAddress = Crowd});
  const auto transport = MakeWebSocketTransport(fmt::format("ws://127.0.0.1:{}", listener.Port()));
  std::vector<std::shared_ptr<Channel>> channels;
  channels.reserve(Crowd);
  for (size_t i = 0; i < Crowd; ++i) channels.push_back(transport->Open());

  const auto open = [&] {
    return static_cast<size_t>(
        std::ranges::count(channels, Channel::Status::Open, [](const auto& c) { return c->State; }));
  };
  // Sixty connections in 20 polls need three a poll on average. A listener that took one each time
  // would stop at 20.
  for (int poll = 0; poll < 20 && open() < Crowd; ++poll) {
    transport->Pump();
    listener.Poll(20ms);
    transport->Pump();
  }
  EXPECT_EQ(open(), Crowd);
}

TEST(SecureLink, TrustsOnlyAKnownCertificateForThatHost) {
  const test::LogCapture log;
  SimulatedClock clock;
  const auto rig = std::make_shared<Rig>(clock, Road::Socket);
  const test::TlsFront front(rig->Port());
  enum class Outcome { Opened, Refused, Undecided };
  const auto connect = [&](std::string_view host, const std::string& authority) {
    // Replacing the rig's socket sends its Open and Pump through TLS, while its listener keeps
    // serving behind the front.
    rig->Socket =
        MakeWebSocketTransport(fmt::format("wss://{}:{}", host, front.Port()), {.ExtraAuthorityFile = authority});
    const auto channel = rig->Open();
    for (int i = 0; i < 5000 && channel->State != Channel::Status::Closed && channel->ToClient.empty(); ++i)
      rig->Pump();
    // A first message from the backend is the proof of an open link, so it is looked at before the
    // state.
    if (!channel->ToClient.empty()) return Outcome::Opened;
    return channel->State == Channel::Status::Closed ? Outcome::Refused : Outcome::Undecided;
  };
  // A refusal is the link closing on its own, not a connection that merely had not answered yet.
  EXPECT_EQ(connect("localhost", ""), Outcome::Refused) << "an unknown certificate";
  // The authority is known this time, so the refusal comes from the host name alone.
  EXPECT_EQ(connect("127.0.0.1", front.CertificateFile()), Outcome::Refused) << "a certificate for another host";
  EXPECT_EQ(connect("localhost", front.CertificateFile()), Outcome::Opened);
}

}  // namespace
}  // namespace corvane::platform
