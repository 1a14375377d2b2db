// What one hostile player can do to everyone else on a shared server: each test shows a limit that holds them back.

#include <thread>

#include "game/backend/model/stored_answers.h"
#include "platform/backend/websocket_listener.h"
#include "server/small_world.h"
#include "support/log_capture.h"

namespace corvane::server {
namespace {

using namespace std::chrono_literals;
using platform::BackendAnswer;
using platform::BackendRequest;
using platform::Channel;
using test::HasJson;

constexpr const char* Password = "Tr0ub4dor";

/// A connection that speaks raw frames from a network address of its choosing, to a server pumped by hand.
class Peer {
 public:
  Peer(Server& server, std::string address) : Line(server.Open()) { Line->Peer = std::move(address); }

  void Send(BackendRequest request) {
    request.RequestId = std::to_string(++_sent);
    Line->ToServer.push_back(platform::WriteFrame(request));
  }
  void SignIn(std::string_view device) {
    auto request = BackendRequest::DeviceSignIn({{"clientVersion", "1.0.0.0"}});
    request.Data["deviceId"] = device;
    Send(std::move(request));
  }
  void SignIn(std::string_view email, std::string_view password) {
    Send(BackendRequest::UserSignIn(email, password, {{"clientVersion", "1.0.0.0"}}));
  }
  void Event(std::string_view event, std::string_view attributes = "{}") {
    Send(BackendRequest::LogEvent(event, ParseJson(attributes).as_object()));
  }

  /// The answers that have arrived, taken off the line.
  std::vector<BackendAnswer> Answers() {
    std::vector<BackendAnswer> answers;
    for (const std::string& frame : std::exchange(Line->ToClient, {})) {
      auto read = platform::ReadServerFrame(frame);
      if (read && std::holds_alternative<BackendAnswer>(*read)) answers.push_back(std::get<BackendAnswer>(*read));
    }
    return answers;
  }
  bool IsClosed() const { return Line->State == Channel::Status::Closed; }

  std::shared_ptr<Channel> Line;

 private:
  int _sent = 0;
};

/// The error of an answer, or "(accepted)".
std::string ErrorOf(const BackendAnswer& answer) {
  if (!answer.Errors) return "(accepted)";
  for (const char* key : {"error", "DETAILS"}) {
    if (const Json* value = FindMember(*answer.Errors, key)) return std::string(value->as_string());
  }
  return WriteJson(*answer.Errors);
}

class Hostile : public testing::Test {
 protected:
  explicit Hostile(ServerOptions options = test::SmallWorld()) {
    options.DataFolder = _folder.Path();
    options.PlayersPerAddress = 1;
    _server = std::make_unique<Server>(_clock, options);
  }

  /// Pumps until every peer has as many answers as it waits for, or is closed.
  std::vector<BackendAnswer> Exchange(Peer& peer, size_t answers = 1) {
    std::vector<BackendAnswer> taken;
    for (int i = 0; i < 2000 && taken.size() < answers && !peer.IsClosed(); ++i) {
      _server->Pump();
      for (BackendAnswer& answer : peer.Answers()) taken.push_back(std::move(answer));
      if (taken.size() < answers) std::this_thread::sleep_for(1ms);
    }
    return taken;
  }

  /// A registered player, signed in on a connection from the address.
  Peer Registered(const std::string& address, const std::string& device, const std::string& email) {
    Peer peer(*_server, address);
    peer.SignIn(device);
    peer.Event("CREATE_ACCOUNT");
    peer.Event("REGISTER_PLAYER", fmt::format(R"({{"email": "{}", "newPassword": "{}"}})", email, Password));
    for (const auto& answer : Exchange(peer, 3)) EXPECT_EQ(ErrorOf(answer), "(accepted)");
    return peer;
  }

  test::LogCapture _log;
  SimulatedClock _clock;
  platform::TemporaryFolder _folder;
  std::unique_ptr<Server> _server;
};

TEST_F(Hostile, AConnectionThatNeverSignsInIsEnded) {
  Peer idle(*_server, "10.0.0.1");
  Peer local(*_server, "");
  Peer player(*_server, "10.0.0.2");
  player.SignIn("device-of-a-real-player");
  ASSERT_EQ(Exchange(player).size(), 1U);
  for (int second = 0; second < 31; ++second) {
    _clock.Advance(1s);
    _server->Pump();
  }
  EXPECT_TRUE(idle.IsClosed());
  // The embedded game's own connection, and one that signed in, stay.
  EXPECT_FALSE(local.IsClosed());
  EXPECT_FALSE(player.IsClosed());
}

TEST_F(Hostile, TheAllowanceIsThePlayersAndNotTheConnections) {
  Peer first(*_server, "10.0.0.1");
  first.SignIn("device-of-a-greedy-player");
  Exchange(first);
  for (int batch = 0; batch < 3; ++batch) {
    for (int i = 0; i < 100; ++i) first.Event("GET_RESPONSE_DATA", R"({"key": "OPEN_SOURCE"})");
    Exchange(first, 100);
  }
  EXPECT_FALSE(first.IsClosed());
  // A new connection once gave a fresh allowance; the player's is still spent.
  first.Line->State = Channel::Status::Closed;
  Peer second(*_server, "10.0.0.1");
  second.SignIn("device-of-a-greedy-player");
  second.Event("GET_RESPONSE_DATA", R"({"key": "OPEN_SOURCE"})");
  second.Event("GET_RESPONSE_DATA", R"({"key": "OPEN_SOURCE"})");
  Exchange(second, 3);
  EXPECT_TRUE(second.IsClosed());
}

TEST_F(Hostile, AnAddressHasARationOfPasswordChecksAndNewAccounts) {
  // With one player for each address: two password checks at once, two new accounts.
  for (int attempt = 0; attempt < 3; ++attempt) {
    Peer guesser(*_server, "10.0.0.1");
    guesser.SignIn("nobody@example.org", "Guess123");
    const auto answers = Exchange(guesser);
    EXPECT_EQ(guesser.IsClosed(), attempt == 2) << attempt;
    if (attempt < 2) EXPECT_EQ(ErrorOf(answers.at(0)), "UNRECOGNISED");
  }
  for (int account = 0; account < 3; ++account) {
    Peer maker(*_server, "10.0.0.2");
    maker.SignIn(fmt::format("device-of-a-fake-player-{}", account));
    maker.Event("CREATE_ACCOUNT");
    Exchange(maker, 2);
    EXPECT_EQ(maker.IsClosed(), account == 2) << account;
  }
  // Another address is not held back by them.
  Peer other(*_server, "10.0.0.3");
  other.SignIn("nobody@example.org", "Guess123");
  EXPECT_EQ(ErrorOf(Exchange(other).at(0)), "UNRECOGNISED");
}

TEST_F(Hostile, WrongPasswordsLockOutTheirSenderAndNotTheOwner) {
  Peer owner = Registered("10.0.0.1", "device-of-the-owner", "ada@example.org");
  for (int i = 0; i < 5; ++i) {
    _clock.Advance(1min);  // within the stranger's ration of password checks
    Peer stranger(*_server, "10.0.0.9");
    stranger.SignIn("ada@example.org", "Guess123");
    EXPECT_EQ(ErrorOf(Exchange(stranger).at(0)), "UNRECOGNISED");
  }
  _clock.Advance(1min);
  Peer stranger(*_server, "10.0.0.9");
  stranger.SignIn("ada@example.org", Password);
  EXPECT_EQ(ErrorOf(Exchange(stranger).at(0)), "LOCKED");

  Peer again(*_server, "10.0.0.1");
  again.SignIn("ada@example.org", Password);
  EXPECT_EQ(ErrorOf(Exchange(again).at(0)), "(accepted)");
}

TEST(HostileReader, AClientThatDoesNotReadHoldsLittle) {
  const SimulatedClock clock;
  const platform::TemporaryFolder folder;
  Server server(clock, {.DataFolder = folder.Path()});
  Peer reader(server, "10.0.0.1");
  reader.SignIn("device-that-never-reads");
  for (int i = 0; i < 5 && reader.Line->ToClient.empty(); ++i) server.Pump();
  reader.Line->ToClient.clear();
  // Every collection at once is a large answer, and a queue of them once held tens of megabytes.
  JsonArray everything;
  for (const char* name : {"BalanceSettings", "GameItems", "LootTables", "Quests", "QuestLines", "Tasks",
                           "SpecialAttacks", "ItemLevelDetails", "EquipmentCraftingDetails", "SourceDetails"}) {
    everything.push_back(JsonObject{{"collectionName", name}, {"localVersion", -1}, {"forceSync", true}});
  }
  const std::string large = WriteJson(JsonObject{{"metaList", everything}});
  for (int i = 0; i < 100; ++i) reader.Event("SYNC_METAS", large);
  for (int i = 0; i < 20; ++i) server.Pump();
  size_t held = 0;
  for (const std::string& frame : reader.Line->ToClient) held += frame.size();
  const size_t one = reader.Line->ToClient.front().size();
  EXPECT_LE(held, (size_t{1} << 20) + one) << "answers of " << one << " bytes";
  EXPECT_FALSE(reader.IsClosed());
}

TEST(HostileChat, ChatIsLimitedForEachPlayer) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich", "level": 8})");
  auto& bea = backend.NewPlayer(R"({"state": "rich", "level": 8})");
  for (int i = 0; i < 10; ++i) ada.Ok("SEND_INSTANCE_CHAT_MESSAGE", fmt::format(R"({{"message": "line {}"}})", i));
  EXPECT_EQ(ada.Refusal("SEND_INSTANCE_CHAT_MESSAGE", R"({"message": "one more"})"), "chat-too-fast");
  bea.Ok("SEND_INSTANCE_CHAT_MESSAGE", R"({"message": "mine"})");
  backend.Clock.Advance(1min);
  ada.Ok("SEND_INSTANCE_CHAT_MESSAGE", R"({"message": "later"})");
  EXPECT_EQ(bea.TakePushes(platform::MessageClass::TeamChat).size(), 12U);
}

/// A player whose sign-in waits for its hash does not hold up anyone else.
class HashingAside : public Hostile {
 protected:
  HashingAside()
      : Hostile([] {
          auto options = test::SmallWorld();
          options.PasswordThreads = 1;
          return options;
        }()) {}
};

TEST_F(HashingAside, OthersAreAnsweredWhileAPasswordIsChecked) {
  Peer player(*_server, "10.0.0.2");
  player.SignIn("device-of-a-patient-player");
  Exchange(player);
  Registered("10.0.0.3", "device-of-a-registered-player", "x@example.org");

  // Both an unknown address and a known one wait for a hash, so they answer alike.
  for (const char* email : {"nobody@example.org", "x@example.org"}) {
    _clock.Advance(1min);
    Peer guesser(*_server, "10.0.0.1");
    guesser.SignIn(email, "Guess123");
    player.Event("GET_RESPONSE_DATA", R"({"key": "OPEN_SOURCE"})");
    _server->Pump();
    EXPECT_EQ(player.Answers().size(), 1U) << email;
    EXPECT_TRUE(guesser.Answers().empty()) << email;
    EXPECT_EQ(ErrorOf(Exchange(guesser).at(0)), "UNRECOGNISED") << email;
  }
}

}  // namespace
}  // namespace corvane::server

namespace corvane::server {
namespace {

TEST(FullInstance, RetiresAnAccountThatWasNeverUsedToTakeARealPlayer) {
  test::TestBackend backend{test::SmallWorld()};
  // The north takes three; two fake accounts and a real player fill it.
  auto& fake = backend.NewDevice();
  auto& seen = backend.NewDevice();
  for (test::TestClient* device : {&fake, &seen}) {
    device->SignIn();
    device->Ok("CREATE_ACCOUNT");
  }
  backend.NewPlayer(R"({"state": "past-tutorial"})");
  auto& ada = backend.NewPlayer(R"({"state": "past-tutorial", "name": "Ada"})");
  const char* toNorth = R"({"characterName": "Ada", "instanceID": "north"})";
  EXPECT_EQ(ada.Refusal("CREATE_CHARACTER", toNorth), "invalid-instanceID");

  backend.Clock.Advance(std::chrono::days(8));
  seen.SignIn();
  ada.Ok("CREATE_CHARACTER", toNorth);
  EXPECT_THAT(fake.SignIn(), HasJson(R"({"playerFlags": {"accountCreated": false}})"));
  EXPECT_THAT(seen.SignIn(), HasJson(R"({"playerFlags": {"accountCreated": true}})"));
  // The one who was seen lately and the one with a name stay.
  auto& bea = backend.NewPlayer(R"({"state": "past-tutorial", "name": "Bea"})");
  EXPECT_EQ(bea.Refusal("CREATE_CHARACTER", R"({"characterName": "Bea", "instanceID": "north"})"),
            "invalid-instanceID");
}

TEST(StoredAnswers, NameOnlyEventsThatTheServerHandles) {
  const SimulatedClock clock;
  const platform::TemporaryFolder folder;
  const Server server(clock, {.DataFolder = folder.Path()});
  const std::vector<std::string> handled = server.EventKeys();
  for (const std::string_view event : backend::StoredAnswerEvents)
    EXPECT_NE(std::ranges::find(handled, std::string(event)), handled.end()) << event;
}

}  // namespace
}  // namespace corvane::server
