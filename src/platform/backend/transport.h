#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace corvane::platform {

/// A connection: the frames waiting in each direction. Shared by its two users, on one thread.
struct Channel {
  enum class Status { Opening, Open, Closed };

  Status State = Status::Open;
  /// Whose connection it is, as the network sees it: the peer's address, or empty on this process.
  std::string Peer;
  std::deque<std::string> ToServer;
  std::deque<std::string> ToClient;
};

/// How the link reaches a backend: a WebSocket, or the embedded server itself, which reads and writes channels
/// directly. Nothing blocks, and frames move only within Pump.
class IBackendTransport {
 public:
  virtual ~IBackendTransport() = default;

  /// Starts a new connection. Either side ends it by marking the channel closed.
  [[nodiscard]] virtual std::shared_ptr<Channel> Open() = 0;
  virtual void Pump() = 0;
};

struct WebSocketOptions {
  /// Permits ws:// to hosts other than this machine, which exposes passwords to the network.
  bool AllowPlainRemote = false;
  /// A file of certificates to trust besides the system's.
  std::string ExtraAuthorityFile;
};

/// A transport to a ws:// or wss:// address. The certificate of a wss:// server is verified against its host name.
/// Throws std::invalid_argument for an address that is malformed or not allowed.
[[nodiscard]] std::shared_ptr<IBackendTransport> MakeWebSocketTransport(std::string_view address,
                                                                        const WebSocketOptions& options = {});

}  // namespace corvane::platform
