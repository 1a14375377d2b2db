#include "server/server.h"

#include <algorithm>

#include "core/log.h"
#include "platform/folders.h"
#include "server/frame/dispatcher.h"
#include "server/frame/happenings.h"
#include "server/frame/sessions.h"

namespace corvane::server {
namespace {

using platform::BackendAnswer;
using platform::BackendMessage;
using platform::BackendRequest;
using platform::Channel;

// A connection may make a burst of requests, and then so many a second. Checking a password is slow on purpose, so it
// counts for many.
constexpr double RequestBurst = 300;
constexpr double RequestsPerSecond = 60;
constexpr double SignInCost = 25;
/// A client that is this far behind in reading gets no answers until it catches up; at the second limit it is cut off.
constexpr size_t BusyBacklog = 32;
constexpr size_t MaxBacklog = 1000;

constexpr double KeepAliveSeconds = std::chrono::duration<double>(platform::KeepAliveInterval).count();

struct Connection {
  std::shared_ptr<Channel> Line = std::make_shared<Channel>();
  Session Who;
  std::optional<Instant> NextReset;
  double NextKeepAlive = 0;
  double NextTick = 0;
  double Allowance = RequestBurst;
  double AllowanceTime = 0;

  bool IsOpen() const { return Line->State == Channel::Status::Open; }
  void Send(const platform::ServerFrame& frame) const { Line->ToClient.push_back(WriteFrame(frame)); }

  void Close(std::string_view reason) const {
    Log::Warning("Backend: closed a connection: {}", reason);
    Line->State = Channel::Status::Closed;
  }

  bool Spend(double cost, double now) {
    Allowance =
        std::min(RequestBurst, Allowance + (now - std::exchange(AllowanceTime, now)) * RequestsPerSecond) - cost;
    return Allowance >= 0;
  }
};

void RaiseTick(Request& request) {
  request.Raise(PlayerTick{request.GetPlayer()});
}

}  // namespace

class Server::Hub {
 public:
  Hub(const Clock& clock, const ServerOptions& options)
      : _allowOperations(options.AllowOperations),
        _least(options.Least),
        _database(options.DataFolder / "backend.db"),
        _content(options.ContentFolder.empty() ? platform::PackagedDataFolder() / "baked/collections"
                                               : options.ContentFolder),
        _registry(options.Areas),
        _world{clock, _least, _content, _registry, _database, options.Seed} {
    if (options.Extend != nullptr) options.Extend(_registry);
  }

  ~Hub() {
    for (const Connection& connection : _connections) connection.Line->State = Channel::Status::Closed;
  }

  const Registry& Handlers() const { return _registry; }
  void SetLeastVersions(LeastVersions least) { _least = std::move(least); }
  const LeastVersions& Least() const { return _least; }

  std::shared_ptr<Channel> Open() { return _connections.emplace_back().Line; }

  void Pump() {
    std::erase_if(_connections, [](const Connection& connection) { return !connection.IsOpen(); });
    for (Connection& connection : _connections) {
      KeepAlive(connection);
      AnnounceReset(connection);
      Serve(connection);
      Tick(connection);
    }
  }

  BackendAnswer RunOperation(const std::string& name, JsonObject arguments, const std::string& deviceId,
                             const std::string& playerId) {
    const Registry::Handler* handler = _registry.Find(Registry::Kind::Operation, name);
    if (handler == nullptr) return BackendAnswer::Failure(name, Errors::InvalidAction);
    Session session = SessionOfDevice(_database, deviceId);
    if (!playerId.empty()) session.PlayerId = playerId;
    Outcome outcome = Dispatch(_world, *handler, session, name, {.Data = std::move(arguments), .RequestId = name});
    Deliver(outcome.Pushes);
    return std::move(outcome.Answer);
  }

 private:
  void KeepAlive(Connection& connection) const {
    const double now = _world.Time.Seconds();
    if (now < connection.NextKeepAlive) return;
    connection.NextKeepAlive = now + KeepAliveSeconds;
    if (connection.Line->ToClient.empty()) connection.Send(platform::KeepAlive{});
  }

  void AnnounceReset(Connection& connection) const {
    const Instant now = _world.Time.Now();
    if (!connection.NextReset || now < *connection.NextReset) return;
    *connection.NextReset += std::chrono::floor<std::chrono::days>(now - *connection.NextReset) + std::chrono::days(1);
    connection.Send(BackendMessage{.ExtCode = "instanceResetTime"});
  }

  void Serve(Connection& connection) {
    Channel& line = *connection.Line;
    if (line.ToServer.size() > RequestBurst) return connection.Close("too many requests");
    if (line.ToClient.size() > MaxBacklog) return connection.Close("it does not read");
    while (!line.ToServer.empty() && line.ToClient.size() < BusyBacklog) {
      const auto request = platform::ReadRequestFrame(line.ToServer.front());
      line.ToServer.pop_front();
      if (!request) return connection.Close("a malformed or oversized frame");
      const double cost = request->Type == platform::RequestType::UserSignIn ? SignInCost : 1;
      if (!connection.Spend(cost, _world.Time.Seconds())) return connection.Close("too many requests");
      Answer(connection, *request);
    }
  }

  const Registry::Handler* HandlerOf(const BackendRequest& request) const {
    if (request.Type != platform::RequestType::LogEvent) return _registry.Find(Registry::Kind::Service, request.Type);
    const Registry::Handler* event = _registry.Find(Registry::Kind::Event, request.EventKey());
    return event == nullptr && _allowOperations ? _registry.Find(Registry::Kind::Operation, request.EventKey()) : event;
  }

  void Answer(Connection& connection, const BackendRequest& request) {
    const Registry::Handler* handler = HandlerOf(request);
    if (handler == nullptr) return connection.Send(BackendAnswer::Failure(request.RequestId, Errors::InvalidAction));

    Outcome outcome = Dispatch(_world, *handler, connection.Who, request.Name(), request);
    if (outcome.NewSession) {
      connection.Who = std::move(*outcome.NewSession);
      connection.NextReset = outcome.NextReset;
      EndRivalSessions(connection);
    }
    connection.Send(std::move(outcome.Answer));
    Deliver(outcome.Pushes);
  }

  /// An account, or a device without one, is signed in on one connection at a time.
  void EndRivalSessions(const Connection& latest) {
    if (latest.Who.Id.empty()) return;
    for (Connection& other : _connections) {
      const bool samePlayer = !latest.Who.PlayerId.empty() && other.Who.PlayerId == latest.Who.PlayerId;
      if (&other == &latest || !(samePlayer || other.Who.Id == latest.Who.Id)) continue;
      other.Who = {};
      other.NextReset.reset();
      other.Send(BackendMessage{.Class = std::string(platform::MessageClass::SessionTerminated)});
    }
  }

  void Tick(Connection& connection) {
    const double now = _world.Time.Seconds();
    if (now < connection.NextTick || connection.Who.PlayerId.empty() || !_registry.HasHooks(TypeId::Of<PlayerTick>()))
      return;
    connection.NextTick = now + PlayerTick::IntervalSeconds;
    Deliver(Dispatch(_world, {&RaiseTick}, connection.Who, "the player tick", {}).Pushes);
  }

  void Deliver(const std::vector<Request::OutgoingPush>& pushes) const {
    for (const auto& [playerId, message] : pushes) {
      for (const Connection& connection : _connections) {
        if (!playerId.empty() && connection.Who.PlayerId == playerId) connection.Send(message);
      }
    }
  }

  bool _allowOperations;
  LeastVersions _least;
  Database _database;
  Content _content;
  Registry _registry;
  World _world;
  std::vector<Connection> _connections;
};

Server::Server(const Clock& clock, const ServerOptions& options) : _hub(std::make_unique<Hub>(clock, options)) {}

Server::~Server() = default;

void Server::SetLeastVersions(LeastVersions least) {
  _hub->SetLeastVersions(std::move(least));
}

const LeastVersions& Server::Least() const {
  return _hub->Least();
}

std::shared_ptr<Channel> Server::Open() {
  return _hub->Open();
}

void Server::Pump() {
  _hub->Pump();
}

BackendAnswer Server::RunOperation(const std::string& name, JsonObject arguments, const std::string& deviceId,
                                   const std::string& playerId) {
  return _hub->RunOperation(name, std::move(arguments), deviceId, playerId);
}

std::vector<std::string> Server::EventKeys() const {
  return _hub->Handlers().Names(Registry::Kind::Event);
}

}  // namespace corvane::server
