#pragma once

#include <cstdint>
#include <stdexcept>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane::test {

/// A listening socket on a free loopback port, closed with the object. A server that accepts on it from a thread
/// declares its thread after the listener, so that the thread is joined before the socket closes.
class LoopbackListener {
 public:
  LoopbackListener() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (_socket < 0 || ::bind(_socket, generic, size) != 0 || ::listen(_socket, SOMAXCONN) != 0 ||
        ::getsockname(_socket, generic, &size) != 0) {
      if (_socket >= 0) ::close(_socket);
      throw std::runtime_error("Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
  }
  ~LoopbackListener() { ::close(_socket); }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int Socket() const { return _socket; }
  std::uint16_t Port() const { return _port; }

 private:
  int _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::uint16_t _port = 0;
};

}  // namespace corvane::test
