#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "core/json.h"
#include "platform/backend/backend_link.h"
#include "platform/folders.h"
#include "server/server.h"

namespace corvane::test {

/// One device that talks to a backend through the real link. Attributes are literal JSON, so that tests pin the wire.
class TestClient : public Object {
 public:
  TestClient(SimulatedClock& clock, std::shared_ptr<platform::IBackendTransport> transport, std::string deviceId)
      : Link(clock, std::move(transport), std::move(deviceId)), _clock(clock) {
    Link.MessageReceived += {this, [this](const platform::BackendMessage& message) { Pushes.push_back(message); }};
    Link.Connect();
  }

  /// Sends any request and waits for its answer, with a little time passing.
  platform::BackendAnswer Send(platform::BackendRequest request) {
    constexpr double StepSeconds = 0.02;
    _answer.reset();
    Link.Send(std::move(request), std::chrono::seconds(10),
              {this, [this](const platform::BackendAnswer& answer) { _answer = answer; }});
    for (Link.Update(); !_answer; Link.Update()) _clock.Advance(StepSeconds);
    _clock.Advance(StepSeconds);
    return *_answer;
  }

  /// The script data of an event or operation that must succeed.
  Json Ok(std::string_view event, std::string_view attributes = "{}") {
    return DataOf(event, SendEvent(event, attributes));
  }

  /// The code with which an event is refused, or "(accepted)".
  std::string Refusal(std::string_view event, std::string_view attributes = "{}") {
    const auto answer = SendEvent(event, attributes);
    return answer.Errors ? std::string(answer.Errors->at("error").as_string()) : "(accepted)";
  }

  Json SignIn() {
    return DataOf("sign-in", Send(platform::BackendRequest::DeviceSignIn({{"clientVersion", "1.0.0.0"}})));
  }

  platform::BackendAnswer SignIn(std::string_view email, std::string_view password) {
    return Send(platform::BackendRequest::UserSignIn(email, password, {{"clientVersion", "1.0.0.0"}}));
  }

  /// Takes the pushes with this extension code, or of this class, that have arrived by now.
  std::vector<platform::BackendMessage> TakePushes(std::string_view code) {
    Link.Update();
    std::vector<platform::BackendMessage> taken;
    std::erase_if(Pushes, [&](const platform::BackendMessage& message) {
      const bool matches = message.ExtCode == code || message.Class == code;
      if (matches) taken.push_back(message);
      return matches;
    });
    return taken;
  }

  platform::BackendLink Link;
  std::vector<platform::BackendMessage> Pushes;

 private:
  platform::BackendAnswer SendEvent(std::string_view event, std::string_view attributes) {
    return Send(platform::BackendRequest::LogEvent(event, ParseJson(attributes).as_object()));
  }

  static Json DataOf(std::string_view name, const platform::BackendAnswer& answer) {
    if (answer.Errors) throw std::runtime_error(fmt::format("{} was refused: {}", name, WriteJson(*answer.Errors)));
    return answer.ScriptData.value();
  }

  SimulatedClock& _clock;
  std::optional<platform::BackendAnswer> _answer;
};

/// An embedded backend on a simulated clock and a fresh database; by default with every area and the game's content.
///
///   TestBackend backend;
///   auto& ada = backend.NewPlayer(R"({"state": "rich"})");
///   EXPECT_EQ(ada.Ok("GET_BALANCE", R"({"currency_type": "ALL"})").at("balance").at("sparks"), 50000);
///   backend.Clock.Advance(std::chrono::days(1));
class TestBackend {
 public:
  explicit TestBackend(server::ServerOptions options = {}) {
    options.DataFolder = Folder.Path();
    options.AllowOperations = true;
    Server = std::make_shared<server::Server>(Clock, options);
  }

  /// A device that is connected and has not signed in.
  TestClient& NewDevice() {
    return *_clients.emplace_back(
        std::make_unique<TestClient>(Clock, Server, fmt::format("test-device-{:020}", _clients.size())));
  }

  /// A signed-in player, from the arguments of the operation "prepare". Each gets a name of their own.
  TestClient& NewPlayer(std::string_view arguments = R"({"state": "past-tutorial"})") {
    JsonObject named = ParseJson(arguments).as_object();
    named.emplace("name", fmt::format("Tester{}", _clients.size() + 1));
    TestClient& client = NewDevice();
    client.SignIn();
    client.Ok("prepare", WriteJson(named));
    return client;
  }

  SimulatedClock Clock;
  platform::TemporaryFolder Folder;
  std::shared_ptr<server::Server> Server;

 private:
  std::vector<std::unique_ptr<TestClient>> _clients;
};

}  // namespace corvane::test
