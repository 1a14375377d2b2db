#include "platform/backend/picture_server.h"

#include <fmt/format.h>

#include "platform/backend/websocket_listener.h"

namespace corvane::platform {
namespace {

/// Only this process asks, for a screenful of pictures at once.
constexpr ListenerLimits Limits{.Connections = 64, .PerAddress = 64};

}  // namespace

PictureServer::PictureServer(std::filesystem::path folder)
    : _listener(std::make_unique<WebSocketListener>(nullptr, "127.0.0.1", 0, Limits, std::move(folder))),
      _address(fmt::format("http://127.0.0.1:{}/pictures", _listener->Port())),
      // From here on only the thread touches the listener, but to stop it. Between requests it sleeps.
      _thread([this] { _listener->Serve(); }) {}

PictureServer::~PictureServer() {
  _listener->Stop();
  _thread.join();
}

}  // namespace corvane::platform
