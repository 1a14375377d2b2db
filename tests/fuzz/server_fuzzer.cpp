// The local backend against a hostile client: any event with any attributes, or any frame at all, from a signed-in
// player with a full account. The server answers or closes the connection; nothing else may happen.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "core/clock.h"
#include "core/json.h"
#include "platform/backend/protocol.h"
#include "platform/backend/transport.h"
#include "server/server.h"

namespace {

using namespace corvane;
namespace fs = std::filesystem;

// As long as the ids that devices make for themselves.
constexpr std::string_view DeviceId = "0123456789abcdef0123456789abcdef";
constexpr int PumpsForAnAnswer = 8;

class Backend {
 public:
  Backend() : _folder(MakeFolder()), _server(_clock, {.DataFolder = _folder, .Seed = 1}) {
    SignIn();
    const auto prepared = _server.RunOperation("prepare", {{"state", "rich"}}, std::string(DeviceId));
    if (prepared.HasErrors()) std::abort();
    _line.reset();
    _events = _server.EventKeys();
  }

  ~Backend() {
    std::error_code ignored;
    fs::remove_all(_folder, ignored);
  }

  void Play(std::string_view input) {
    if (!_line || _line->State == platform::Channel::Status::Closed) SignIn();
    if (input.empty()) return;

    // The first byte chooses: a raw frame, or one of the events with the rest as its attributes.
    const auto choice = static_cast<uint8_t>(input.front());
    input.remove_prefix(1);
    if (choice == 0xFF) return Exchange(std::string(input));

    const auto attributes = TryParseJson(input);
    if (!attributes || !attributes->is_object()) return;
    auto request = platform::BackendRequest::LogEvent(_events[choice % _events.size()], attributes->as_object());
    Exchange(std::move(request));
  }

 private:
  static fs::path MakeFolder() {
    const fs::path folder = fs::temp_directory_path() / ("corvane-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
  }

  void SignIn() {
    _line = _server.Open();
    auto request = platform::BackendRequest::DeviceSignIn({{"clientVersion", "1.0.0.0"}});
    request.Data["deviceId"] = std::string(DeviceId);
    Exchange(std::move(request));
  }

  void Exchange(platform::BackendRequest request) {
    request.RequestId = std::to_string(++_requests);
    Exchange(platform::WriteFrame(request));
  }

  void Exchange(std::string frame) {
    _line->ToServer.push_back(std::move(frame));
    for (int pump = 0; pump < PumpsForAnAnswer; ++pump) {
      // Enough time for the request budget to refill, so that the server keeps listening.
      _clock.Advance(std::chrono::seconds(2));
      _server.Pump();
    }
    _line->ToClient.clear();
  }

  SimulatedClock _clock;
  fs::path _folder;
  server::Server _server;
  std::vector<std::string> _events;
  std::shared_ptr<platform::Channel> _line;
  uint64_t _requests = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Backend backend;
  backend.Play({reinterpret_cast<const char*>(data), size});
  return 0;
}
