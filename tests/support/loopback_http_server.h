/*
 * Serves canned replies over real sockets and keeps what clients sent. The thread started by the
 * constructor takes one connection at a time through reading, recording and replying, then closes
 * it. Tests call Answer() and Requests() from their own thread, so the replies and the recorded
 * requests are shared under one mutex.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/loopback_listener.h"

namespace corvane::test {

/// A small HTTP server on a free loopback port, on a thread of its own, that stops with the object.
///
///   LoopbackHttpServer server;
///   server.Answer("/default", {.Body = R"({"Versions": []})"});
///   ... request server.Url("/default") ...
///   EXPECT_EQ(server.Requests().at(0).Method, "GET");
class LoopbackHttpServer {
 public:
  struct Request {
    std::string Method;
    std::string Target;                          ///< Path and query.
    std::map<std::string, std::string> Headers;  ///< Names in lower case.
    std::string Body;
  };

  struct Reply {
    int Status = 200;
    std::string Body;
    std::map<std::string, std::string> Headers;
    bool Hang = false;  ///< Sends nothing and waits for the client to give up.
  };

  LoopbackHttpServer() : _thread([this](std::stop_token stop) { Serve(stop); }) {}

  uint16_t Port() const { return _listener.Port(); }
  std::string Url(std::string_view path = {}) const { return fmt::format("http://127.0.0.1:{}{}", Port(), path); }

  /// Sets the reply for a path, whatever the method and query. Other paths answer 404.
  void Answer(std::string path, Reply reply) {
    const std::scoped_lock lock(_mutex);
    _replies[std::move(path)] = std::move(reply);
  }

  // Returns a copy, so a test can inspect it while the server goes on recording.
  std::vector<Request> Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
  }

 private:
  static bool WaitReadable(int socket, const std::stop_token& stop) {
    // A stop request does not wake poll, so this short timeout bounds how long destruction waits
    // for the thread.
    constexpr int PollMilliseconds = 5;
    pollfd entry{.fd = socket, .events = POLLIN};
    while (!stop.stop_requested()) {
      // A hang-up or socket error also counts as readable; the recv that follows then reports it.
      if (::poll(&entry, 1, PollMilliseconds) > 0) return true;
    }
    return false;
  }

  // Gives false on a stop, a closed connection or an error alike, and the caller abandons the
  // request.
  static bool ReadMore(int socket, std::string& into, const std::stop_token& stop) {
    std::array<char, 4096> buffer;
    const ssize_t count = WaitReadable(socket, stop) ? ::recv(socket, buffer.data(), buffer.size(), 0) : 0;
    if (count > 0) into.append(buffer.data(), static_cast<size_t>(count));
    return count > 0;
  }

  static std::optional<Request> ReadRequest(int socket, const std::stop_token& stop) {
    constexpr std::string_view HeadEnd = "\r\n\r\n";
    std::string text;
    // The head may arrive in several pieces, and the last piece may already carry the start of the
    // body.
    while (!text.contains(HeadEnd)) {
      if (!ReadMore(socket, text, stop)) return std::nullopt;
    }
    const size_t bodyStart = text.find(HeadEnd) + HeadEnd.size();
    Request request{.Body = text.substr(bodyStart)};
    std::istringstream head(text.substr(0, bodyStart));
    std::string version;
    head >> request.Method >> request.Target >> version;
    // Skipping whitespace before a name drops the line feed left by the previous line.
    // "Content-Length: 12" thus gives the name "content-length" and the value "12", and the blank
    // line at the end stops the loop.
    for (std::string name, value;
         std::getline(head >> std::ws, name, ':') && std::getline(head >> std::ws, value, '\r');) {
      std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
      request.Headers[name] = value;
    }
    // Without this header no further body is awaited, and the request keeps what came with the
    // head.
    const auto length = request.Headers.find("content-length");
    while (length != request.Headers.end() && request.Body.size() < std::stoul(length->second)) {
      if (!ReadMore(socket, request.Body, stop)) return std::nullopt;
    }
    return request;
  }

  // Runs before the reply is sent, so a client that has its answer will find its request in
  // Requests(). The reply is copied out, which keeps the lock from being held during sending.
  Reply Record(const Request& request) {
    const std::scoped_lock lock(_mutex);
    _requests.push_back(request);
    // "/default?x=1" is cut at index 8 to "/default"; without a question mark, find gives npos and
    // the whole target is the key.
    const auto found = _replies.find(request.Target.substr(0, request.Target.find('?')));
    return found != _replies.end() ? found->second : Reply{.Status = 404};
  }

  static void Send(int socket, const Reply& reply, const std::stop_token& stop) {
    if (reply.Hang) {
      // The client closing its end makes the socket readable, which ends the wait. Other
      // connections are not served meanwhile.
      WaitReadable(socket, stop);
      return;
    }
    std::string text = fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n", reply.Status,
                                   reply.Body.size());
    for (const auto& [name, value] : reply.Headers) text += fmt::format("{}: {}\r\n", name, value);
    text += "\r\n" + reply.Body;
    ::send(socket, text.data(), text.size(), MSG_NOSIGNAL);
  }

  void Serve(const std::stop_token& stop) {
    while (WaitReadable(_listener.Socket(), stop)) {
      const int socket = ::accept4(_listener.Socket(), nullptr, nullptr, SOCK_CLOEXEC);
      if (const auto request = ReadRequest(socket, stop)) Send(socket, Record(*request), stop);
      ::close(socket);
    }
  }

  LoopbackListener _listener;
  mutable std::mutex _mutex;
  std::map<std::string, Reply> _replies;
  std::vector<Request> _requests;
  // Declared last, so it starts once the other members exist, and is stopped and joined before
  // they are destroyed.
  std::jthread _thread;
};

}  // namespace corvane::test
