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
/// alone. Everything happens within Poll or Serve, on the caller's thread. Destroying the listener cuts every
/// connection.
class WebSocketListener {
 public:
  /// Port 0 takes a free one. Throws std::runtime_error when the address cannot be listened on.
  WebSocketListener(std::shared_ptr<IBackendTransport> backend, const std::string& host, uint16_t port,
                    ListenerLimits limits = {}, std::filesystem::path pictures = {});
  ~WebSocketListener();

  [[nodiscard]] uint16_t Port() const;

  /// Waits at most `timeout` for the network, then pumps the backend and sends what it has to say.
  void Poll(std::chrono::milliseconds timeout = {});

  /// For a listener without a backend, whose every piece of work comes from its sockets and timers: sleeps until one
  /// of them has something, with no timeout to wake for, and returns once Stop has been called. A backend fills its
  /// channels in Pump, so a listener with one is polled instead: throws std::logic_error.
  void Serve();
  /// Ends Serve. The one call that may come from another thread; Serve wakes for it at once, and returns at once if
  /// it has not begun yet.
  void Stop();

 private:
  class Acceptor;
  std::unique_ptr<Acceptor> _acceptor;
};

}  // namespace corvane::platform
