#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/transport.h"

namespace corvane::platform {

/// What a listener lets in. One address may hold a share of the connections, so that a single machine cannot take
/// every one of them.
struct ListenerLimits {
  size_t Connections = 512;
  size_t PerAddress = 8;
};

/// Puts an in-process backend behind a socket: each WebSocket that connects gets a channel of the backend, and an
/// HTTP GET of "/pictures/NAME.png" gets that file of the pictures folder. Without a backend it serves the pictures
/// alone. Everything happens within Poll, on the caller's thread. Destroying the listener cuts every connection.
class WebSocketListener {
 public:
  /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be listened on.
  WebSocketListener(std::shared_ptr<IBackendTransport> backend, const std::string& host, uint16_t port,
                    ListenerLimits limits = {}, std::filesystem::path pictures = {});
  ~WebSocketListener();

  [[nodiscard]] uint16_t Port() const;

  /// Waits at most `timeout` for the network, then pumps the backend and sends what it has to say.
  void Poll(std::chrono::milliseconds timeout = {});

 private:
  class Acceptor;
  std::unique_ptr<Acceptor> _acceptor;
};

}  // namespace corvane::platform
