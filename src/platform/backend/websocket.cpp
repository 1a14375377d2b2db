// Both ends of the WebSocket transport. They share a file because the library is slow to compile.

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "core/log.h"
#include "platform/backend/protocol.h"
#include "platform/backend/transport.h"
#include "platform/backend/websocket_listener.h"
#include "platform/files.h"
#include "platform/url.h"

namespace corvane::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace http = beast::http;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using TlsSocket = asio::ssl::stream<tcp::socket>;
using Queue = std::deque<std::string> Channel::*;

/// Reading stops at this many unhandled frames, or at this many of the largest frames' bytes, so that a flood can
/// neither hold the loop nor fill the memory.
constexpr size_t MaxQueuedFrames = 1024;
constexpr size_t MaxQueuedLargestFrames = 4;
constexpr std::chrono::seconds HandshakeLimit{10};
constexpr std::chrono::seconds IdleLimit{60};

/// Whom a peer counts as: its IPv4 address, or the network of 64 bits that an IPv6 address belongs to, since one
/// machine may hold any number of addresses within it.
std::string PeerOf(const asio::ip::address& address) {
  if (!address.is_v6()) return address.to_string();
  const asio::ip::address_v6 v6 = address.to_v6();
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
  asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string() + "/64";
}

/// Moves frames between a WebSocket and a channel until either ends. Its pending operations keep it alive.
class IRelay {
 public:
  virtual ~IRelay() = default;
  /// Acts on what the channel's other user has done since the last call. Returns false once the connection is over.
  virtual bool Flush() = 0;
  virtual void Close() = 0;
  [[nodiscard]] virtual const std::string& Peer() const = 0;
};

template <class Socket>
class Relay : public IRelay, public std::enable_shared_from_this<Relay<Socket>> {
 public:
  Relay(Socket socket, std::shared_ptr<Channel> channel, Queue incoming, Queue outgoing, size_t maxFrameBytes)
      : _stream(std::move(socket)),
        _channel(std::move(channel)),
        _incoming(*_channel.*incoming),
        _outgoing(*_channel.*outgoing),
        _maxQueuedBytes(maxFrameBytes * MaxQueuedLargestFrames) {
    _stream.read_message_max(maxFrameBytes);
    _stream.auto_fragment(false);
  }

  bool Flush() override {
    if (_channel->State == Channel::Status::Closed) {
      Close();
      return false;
    }
    if (_started) {
      Read();
      Write();
    }
    return true;
  }

  void Close() override {
    _channel->State = Channel::Status::Closed;
    ErrorCode ignored;
    beast::get_lowest_layer(_stream).close(ignored);
  }

  const std::string& Peer() const override { return _channel->Peer; }

 protected:
  /// A completion handler that runs `next` unless the operation failed or the connection has ended meanwhile.
  /// Its type is erased so that the library's operations are compiled once.
  template <class... Results>
  std::function<void(ErrorCode, Results...)> Then(std::type_identity_t<std::function<void(Results...)>> next) {
    return [self = this->shared_from_this(), next = std::move(next)](ErrorCode error, Results... results) {
      if (self->_channel->State == Channel::Status::Closed) return;
      if (!error) return next(results...);
      self->OnFailure(error);
      self->Close();
    };
  }

  virtual void OnFailure(ErrorCode) {}

  void Start() {
    ErrorCode ignored;
    beast::get_lowest_layer(_stream).set_option(tcp::no_delay(true), ignored);
    _started = true;
    _channel->State = Channel::Status::Open;
    Flush();
  }

  websocket::stream<Socket, false> _stream;

 private:
  void Read() {
    if (_reading || _incoming.size() >= MaxQueuedFrames) return;
    size_t queuedBytes = 0;
    for (const std::string& frame : _incoming) queuedBytes += frame.size();
    if (queuedBytes >= _maxQueuedBytes) return;
    _reading = true;
    _stream.async_read(_buffer, Then<size_t>([this](size_t size) {
                         _incoming.push_back(beast::buffers_to_string(_buffer.data()));
                         _buffer.consume(size);
                         _reading = false;
                         Read();
                       }));
  }

  void Write() {
    if (_writing || _outgoing.empty()) return;
    _writing = std::move(_outgoing.front());
    _outgoing.pop_front();
    _stream.async_write(asio::buffer(*_writing), Then<size_t>([this](size_t) {
                          _writing.reset();
                          Write();
                        }));
  }

  std::shared_ptr<Channel> _channel;
  std::deque<std::string>& _incoming;
  std::deque<std::string>& _outgoing;
  size_t _maxQueuedBytes;
  beast::flat_buffer _buffer;
  std::optional<std::string> _writing;
  bool _reading = false;
  bool _started = false;
};

template <class Socket>
class ClientRelay final : public Relay<Socket> {
 public:
  ClientRelay(Socket socket, std::shared_ptr<Channel> channel, Url url)
      : Relay<Socket>(std::move(socket), std::move(channel), &Channel::ToClient, &Channel::ToServer, MaxAnswerBytes),
        _resolver(this->_stream.get_executor()),
        _url(std::move(url)) {}

  void Connect() {
    using Endpoints = tcp::resolver::results_type;
    _resolver.async_resolve(
        _url.Host, std::to_string(_url.Port), this->template Then<Endpoints>([this](Endpoints found) {
          asio::async_connect(beast::get_lowest_layer(this->_stream), found,
                              this->template Then<tcp::endpoint>([this](tcp::endpoint) { Secure(); }));
        }));
  }

 private:
  void Secure() {
    if constexpr (std::is_same_v<Socket, TlsSocket>) {
      TlsSocket& tls = this->_stream.next_layer();
      SSL_set_tlsext_host_name(tls.native_handle(), _url.Host.c_str());
      tls.set_verify_mode(asio::ssl::verify_peer);
      tls.set_verify_callback(asio::ssl::host_name_verification(_url.Host));
      tls.async_handshake(asio::ssl::stream_base::client, this->template Then<>([this] { Upgrade(); }));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    const std::string host = _url.Host.contains(':') ? "[" + _url.Host + "]" : _url.Host;
    this->_stream.async_handshake(fmt::format("{}:{}", host, _url.Port), _url.Target,
                                  this->template Then<>([this] { this->Start(); }));
  }

  void OnFailure(ErrorCode error) override {
    Log::Info("Connection to {}:{}: {}", _url.Host, _url.Port, error.message());
  }

  tcp::resolver _resolver;
  Url _url;
};

/// A name such as "chapter_1.png", and nothing that could lead out of the folder.
bool IsPictureName(std::string_view name) {
  const auto isNameCharacter = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  };
  return name.ends_with(".png") && name.size() > 4 &&
         std::ranges::all_of(name.substr(0, name.size() - 4), isNameCharacter);
}

/// Reads the request itself: an upgrade becomes the backend's WebSocket, and a GET under "/pictures/" is answered
/// with that picture, after which the connection ends.
class ServerRelay final : public Relay<tcp::socket> {
 public:
  ServerRelay(tcp::socket socket, std::shared_ptr<Channel> channel, bool hasBackend,
              const std::filesystem::path& pictures)
      : Relay(std::move(socket), std::move(channel), &Channel::ToServer, &Channel::ToClient, MaxRequestBytes),
        _hasBackend(hasBackend),
        _pictures(pictures),
        _deadline(_stream.get_executor()) {}

  void Accept() {
    _stream.set_option(websocket::stream_base::timeout{HandshakeLimit, IdleLimit, /*keep_alive_pings=*/true});
    // A connection that never says what it wants is cut when the handshake's time is up.
    _deadline.expires_after(HandshakeLimit);
    _deadline.async_wait([self = shared_from_this(), this](ErrorCode error) {
      if (!error && !_answered) Close();
    });
    _parser.body_limit(0);
    http::async_read(_stream.next_layer(), _requestBuffer, _parser, Then<size_t>([this](size_t) {
                       _answered = true;
                       _deadline.cancel();
                       if (websocket::is_upgrade(_parser.get()) && _hasBackend) {
                         _stream.async_accept(_parser.get(), Then<>([this] { Start(); }));
                       } else {
                         AnswerPicture();
                       }
                     }));
  }

 private:
  void AnswerPicture() {
    const auto& request = _parser.get();
    constexpr std::string_view Folder = "/pictures/";
    const std::string_view target(request.target().data(), request.target().size());
    const std::string_view name = target.starts_with(Folder) ? target.substr(Folder.size()) : std::string_view();
    std::optional<std::string> picture;
    if (!_pictures.empty() && IsPictureName(name)) {
      try {
        picture = ReadFile(_pictures / name);
      } catch (const FileError&) {
      }
    }
    const bool isGet = request.method() == http::verb::get || request.method() == http::verb::head;
    _response.version(request.version());
    _response.keep_alive(false);
    _response.result(!isGet ? http::status::method_not_allowed : picture ? http::status::ok : http::status::not_found);
    if (isGet && picture) {
      _response.set(http::field::content_type, "image/png");
      if (request.method() == http::verb::get) _response.body() = std::move(*picture);
    }
    _response.prepare_payload();
    http::async_write(_stream.next_layer(), _response, Then<size_t>([this](size_t) { Close(); }));
  }

  bool _hasBackend;
  std::filesystem::path _pictures;
  asio::steady_timer _deadline;
  beast::flat_buffer _requestBuffer;
  http::request_parser<http::empty_body> _parser;
  http::response<http::string_body> _response;
  bool _answered = false;
};

/// The event loop and the relays on it.
class RelayLoop {
 public:
  ~RelayLoop() {
    for (const auto& relay : _relays) relay->Close();
  }

  asio::io_context& Context() { return _context; }
  size_t Count() const { return _relays.size(); }
  size_t CountFrom(const std::string& peer) const {
    return static_cast<size_t>(std::ranges::count(_relays, peer, &IRelay::Peer));
  }
  void Add(std::shared_ptr<IRelay> relay) { _relays.push_back(std::move(relay)); }

  void Run(std::chrono::milliseconds timeout = {}) {
    std::erase_if(_relays, [](const auto& relay) { return !relay->Flush(); });
    _context.restart();
    if (_context.poll() == 0 && timeout.count() > 0 && _context.run_one_for(timeout) > 0) _context.poll();
  }

  /// Like Run, but waits for as long as it takes for something to be ready.
  void Wait() {
    std::erase_if(_relays, [](const auto& relay) { return !relay->Flush(); });
    _context.restart();
    if (_context.poll() == 0 && _context.run_one() > 0) _context.poll();
  }

 private:
  asio::io_context _context{1};
  std::vector<std::shared_ptr<IRelay>> _relays;
};

class WebSocketTransport final : public IBackendTransport {
 public:
  WebSocketTransport(Url url, const WebSocketOptions& options) : _url(std::move(url)) {
    if (!_url.IsSecure()) return;
    _tls.emplace(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(_tls->native_handle(), TLS1_2_VERSION);
    _tls->set_default_verify_paths();
    if (!options.ExtraAuthorityFile.empty()) _tls->load_verify_file(options.ExtraAuthorityFile);
  }

  std::shared_ptr<Channel> Open() override {
    return _tls ? Connect(TlsSocket(_loop.Context(), *_tls)) : Connect(tcp::socket(_loop.Context()));
  }

  void Pump() override { _loop.Run(); }

 private:
  template <class Socket>
  std::shared_ptr<Channel> Connect(Socket socket) {
    auto channel = std::make_shared<Channel>(Channel::Status::Opening);
    const auto relay = std::make_shared<ClientRelay<Socket>>(std::move(socket), channel, _url);
    relay->Connect();
    _loop.Add(relay);
    return channel;
  }

  Url _url;
  std::optional<asio::ssl::context> _tls;
  RelayLoop _loop;
};

}  // namespace

std::shared_ptr<IBackendTransport> MakeWebSocketTransport(std::string_view address, const WebSocketOptions& options) {
  auto url = Url::Parse(address);
  if (!url || url->IsHttp()) throw std::invalid_argument(fmt::format("Not a ws:// or wss:// address: {}", address));
  if (!url->IsSecure() && !url->IsLoopback() && !options.AllowPlainRemote) {
    throw std::invalid_argument(fmt::format(
        "{} is not encrypted and not on this machine. Use wss://, or set backend.allowPlainRemote.", address));
  }
  return std::make_shared<WebSocketTransport>(std::move(*url), options);
}

class WebSocketListener::Acceptor {
 public:
  Acceptor(std::shared_ptr<IBackendTransport> backend, const std::string& host, uint16_t port, ListenerLimits limits,
           std::filesystem::path pictures)
      : _backend(std::move(backend)),
        _limits(limits),
        _pictures(std::move(pictures)),
        _socket(_loop.Context(), *tcp::resolver(_loop.Context()).resolve(host, std::to_string(port)).begin()) {}

  uint16_t Port() const { return _socket.local_endpoint().port(); }

  void Poll(std::chrono::milliseconds timeout) {
    Accept();
    _loop.Run(timeout);
    if (_backend) _backend->Pump();
    _loop.Run();
  }

  void Serve() {
    if (_backend) throw std::logic_error("A listener with a backend is polled, so that the backend is pumped");
    while (!_stopped) {
      Accept();
      _loop.Wait();
    }
  }

  /// The flag is set on the loop's own thread, and a handler that is posted stays queued until a loop runs it.
  void Stop() {
    asio::post(_loop.Context(), [this] { _stopped = true; });
  }

 private:
  /// Takes every connection that is waiting: a crowd that connects at once is let in together, not one a poll.
  void Accept() {
    if (std::exchange(_accepting, true)) return;
    _socket.async_accept([this](ErrorCode error, tcp::socket socket) {
      _accepting = false;
      if (error) return;  // The next poll tries again, so that a lasting fault cannot hold this one.
      // A refused socket is closed at once; the address is counted before the handshake, so that bare connections
      // that never speak take no more than their share.
      ErrorCode unknown;
      const tcp::endpoint peer = socket.remote_endpoint(unknown);
      const std::string address = unknown ? std::string() : PeerOf(peer.address());
      if (!unknown && _loop.Count() < _limits.Connections && _loop.CountFrom(address) < _limits.PerAddress) {
        auto channel = _backend ? _backend->Open() : std::make_shared<Channel>(Channel::Status::Opening);
        channel->Peer = address;
        const auto relay =
            std::make_shared<ServerRelay>(std::move(socket), std::move(channel), _backend != nullptr, _pictures);
        relay->Accept();
        _loop.Add(relay);
      }
      Accept();
    });
  }

  std::shared_ptr<IBackendTransport> _backend;
  ListenerLimits _limits;
  std::filesystem::path _pictures;
  RelayLoop _loop;
  tcp::acceptor _socket;
  bool _accepting = false;
  bool _stopped = false;
};

WebSocketListener::WebSocketListener(std::shared_ptr<IBackendTransport> backend, const std::string& host, uint16_t port,
                                     ListenerLimits limits, std::filesystem::path pictures) {
  try {
    _acceptor = std::make_unique<Acceptor>(std::move(backend), host, port, limits, std::move(pictures));
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot listen on {}:{}: {}", host, port, error.code().message()));
  }
}

WebSocketListener::~WebSocketListener() = default;

uint16_t WebSocketListener::Port() const {
  return _acceptor->Port();
}

void WebSocketListener::Poll(std::chrono::milliseconds timeout) {
  _acceptor->Poll(timeout);
}

void WebSocketListener::Serve() {
  _acceptor->Serve();
}

void WebSocketListener::Stop() {
  _acceptor->Stop();
}

}  // namespace corvane::platform
