/*
 * Runs the server's connections: it takes frames from each channel, finds their handlers,
 * dispatches them and queues answers and pushes. Everything is driven by Pump, which drops closed
 * connections, resumes requests whose password work is done, and then serves each connection in
 * turn. Requests are charged to allowances before they are handled, and one that needs password
 * work waits on its connection so that answers keep their order. Connections are only marked as
 * closed while being served, and leave the list at the start of the next Pump. Server itself just
 * forwards to Hub, which owns all the state.
 */
#include "server/server.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include <fmt/format.h>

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

// A player may make a burst of requests, and then so many a second, whichever connection they come on. Checking or
// hashing a password is slow on purpose, so it counts for many.
constexpr double RequestBurst = 300;
constexpr double RequestsPerSecond = 60;
// A full allowance of 300 covers 12 password requests at once, and the refill of 60 a second then
// pays for 2.4 a second.
constexpr double PasswordCost = 25;
/// A client that is this far behind in reading gets no answers until it catches up; at the second limits it is cut off.
constexpr size_t BusyBacklog = 32;
// Reaching either this or the frame count is enough to pause reading, so a few huge answers hold a
// client back as well as many small ones.
constexpr size_t BusyBacklogBytes = size_t{1} << 20;
constexpr size_t MaxBacklog = 1000;
constexpr size_t MaxBacklogBytes = size_t{8} << 20;
/// A connection from the network that has no session this long after it opened, or after it lost its session, ends.
constexpr double SignInDeadlineSeconds = 30;
constexpr double ForgetAllowancesEverySeconds = 60;

/// A bucket that fills at a steady rate up to its burst, and that each request empties by its cost.
struct Rate {
  double Burst;
  double PerSecond;
};

// Nothing runs in the background to fill it: the refill is worked out from the time passed
// whenever it is used.
struct Allowance {
  // May fall below zero, which delays the next success.
  double Left;
  double At;

  bool Spend(double cost, double now, const Rate& rate) {
    // Refills up to the burst, then takes the cost even if that leaves too little. With 10 left, 2
    // seconds at 60 a second and a cost of 1 give 129. With 5 left and no time passed, a cost of
    // 25 gives -20 and a refusal, and a request of cost 1 passes about 0.35 seconds later.
    Left = std::min(rate.Burst, Left + (now - std::exchange(At, now)) * rate.PerSecond) - cost;
    return Left >= 0;
  }
  bool IsFull(double now, const Rate& rate) const { return Left + (now - At) * rate.PerSecond >= rate.Burst; }
};

constexpr Rate Requests{RequestBurst, RequestsPerSecond};
/// What one network address may do, for each player that it may stand for: sign-ins, password checks, new accounts.
constexpr std::array<Rate, 3> RationsPerPlayer{Rate{4, 0.1}, Rate{2, 1.0 / 30}, Rate{2, 2.0 / 3600}};

// Counted afresh on each call, because the other end of the channel takes frames out without
// telling the server.
size_t BytesOf(const std::deque<std::string>& frames) {
  size_t bytes = 0;
  for (const std::string& frame : frames) bytes += frame.size();
  return bytes;
}

constexpr double KeepAliveSeconds = std::chrono::duration<double>(platform::KeepAliveInterval).count();

// The server's side of one channel. An empty Who.Id means that there is no session; an empty
// Who.PlayerId means that no player is known, so ticks and pushes pass it by.
struct Connection {
  // Shared with whoever opened the connection, so the channel outlives this record and still shows
  // that it was closed.
  std::shared_ptr<Channel> Line = std::make_shared<Channel>();
  Session Who;
  // Set along with a new session; without it no daily reset is announced.
  std::optional<Instant> NextReset;
  double NextKeepAlive = 0;
  double NextTick = 0;
  /// When it opened, or last lost its session.
  double SignedOutAt = 0;
  /// A request that waits for its password work, which holds up those behind it.
  std::optional<BackendRequest> Waiting;
  // Zero while nothing waits. Real tickets start at 1, so a result never matches an idle
  // connection.
  uint64_t Ticket = 0;

  bool IsOpen() const { return Line->State == Channel::Status::Open; }
  // A connection from within the process has no peer address, which spares it the sign-in
  // deadline.
  bool IsRemote() const { return !Line->Peer.empty(); }
  /// Whose allowance a request spends: the player's, else the device's, else the address's.
  std::string Spender() const {
    // The prefixes keep a player, a device and an address with the same text apart in one map.
    // Several connections of one player share an allowance, so opening more gains nothing.
    if (!Who.PlayerId.empty()) return "player " + Who.PlayerId;
    if (!Who.DeviceKey.empty()) return "device " + Who.DeviceKey;
    return "address " + Line->Peer;
  }
  void Send(const platform::ServerFrame& frame) const { Line->ToClient.push_back(WriteFrame(frame)); }

  // Only marks the channel. Removing the connection here would break the loops that hold
  // references into the list.
  void Close(std::string_view reason) const {
    Log::Warning("Backend: closed a connection: {}", reason);
    Line->State = Channel::Status::Closed;
  }
};

// Lets a tick go through Dispatch like a request, so its hooks get a Request to work with.
void RaiseTick(Request& request) {
  request.Raise(PlayerTick{request.GetPlayer()});
}

}  // namespace

class Server::Hub {
 public:
  // Members are initialised in the order of their declaration, so _world, which is given the
  // database, content, registry and online players, has to be declared after them.
  Hub(const Clock& clock, const ServerOptions& options)
      : _allowOperations(options.AllowOperations),
        _least(options.Least),
        _playersPerAddress(std::max(1, options.PlayersPerAddress)),
        _passwords(options.PasswordThreads),
        _passwordsInline(options.PasswordThreads == 0),
        _database(options.DataFolder / Database::FileName),
        _content(options.ContentFolder.empty() ? platform::PackagedDataFolder() / "baked/collections"
                                               : options.ContentFolder),
        _registry(options.Areas),
        _world{clock, _least, _content, _registry, _database, options.Seed, &_online} {
    // Runs once the chosen areas are loaded, so further handlers are added to a filled registry.
    if (options.Extend != nullptr) options.Extend(_registry);
  }

  ~Hub() {
    for (const Connection& connection : _connections) connection.Line->State = Channel::Status::Closed;
  }

  const Registry& Handlers() const { return _registry; }
  void SetLeastVersions(LeastVersions least) { _least = std::move(least); }
  const LeastVersions& Least() const { return _least; }

  std::shared_ptr<Channel> Open() {
    // The reference is good only until the list grows, so callers get the channel and not the
    // connection.
    Connection& connection = _connections.emplace_back();
    // Starts the sign-in deadline; left at 0, a remote connection could be cut off by the first
    // Pump.
    connection.SignedOutAt = _world.Time.Seconds();
    return connection.Line;
  }

  void Pump() {
    // The one place where connections are removed, before any loop below takes references to them.
    if (std::erase_if(_connections, [](const Connection& connection) { return !connection.IsOpen(); }) > 0)
      NoteWhoIsOnline();
    ForgetFullAllowances();
    // Waiting requests are answered before new ones are read, which frees their connections to be
    // served in this same round.
    for (auto& [ticket, result] : _passwords.TakeFinished()) Resume(ticket, std::move(result));
    const double now = _world.Time.Seconds();
    for (Connection& connection : _connections) {
      if (connection.IsRemote() && connection.Who.Id.empty() && now - connection.SignedOutAt > SignInDeadlineSeconds)
        connection.Close("it did not sign in");
      // Skips a connection that the deadline has just closed, as well as one closed from the other
      // end since the round began.
      if (!connection.IsOpen()) continue;
      KeepAlive(connection);
      AnnounceReset(connection);
      Serve(connection);
      Tick(connection);
    }
  }

  // Goes straight to Dispatch, so it spends no allowance and works even when clients may not send
  // operations. An unknown name gets a failure answer.
  BackendAnswer RunOperation(const std::string& name, JsonObject arguments, const std::string& deviceId,
                             const std::string& playerId) {
    const Registry::Handler* handler = _registry.Find(Registry::Kind::Operation, name);
    if (handler == nullptr) return BackendAnswer::Failure(name, Errors::InvalidAction);
    Session session = SessionOfDevice(_database, deviceId);
    // A given player replaces the one found through the device.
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
    // Frames that already wait show that the connection is alive, so the keep-alive is skipped,
    // though its timer starts again.
    if (connection.Line->ToClient.empty()) connection.Send(platform::KeepAlive{});
  }

  void AnnounceReset(Connection& connection) const {
    const Instant now = _world.Time.Now();
    // One announcement covers all resets missed. If the reset was due on Monday at 00:00 and it is
    // now Wednesday 05:00, two whole days plus one are added, giving Thursday 00:00. At the exact
    // moment of a reset, one day is added.
    if (!connection.NextReset || now < *connection.NextReset) return;
    *connection.NextReset += std::chrono::floor<std::chrono::days>(now - *connection.NextReset) + std::chrono::days(1);
    connection.Send(BackendMessage{.ExtCode = "instanceResetTime"});
  }

  void Serve(Connection& connection) {
    Channel& line = *connection.Line;
    // More frames waiting than a full allowance could pay for; the connection ends before any of
    // them is parsed.
    if (line.ToServer.size() > RequestBurst) return connection.Close("too many requests");
    if (line.ToClient.size() > MaxBacklog || BytesOf(line.ToClient) > MaxBacklogBytes)
      return connection.Close("it does not read");
    // The backlog is measured again for each request, since each answer adds to it. A waiting
    // request stops the loop, so later ones cannot overtake it; what is unread stays queued for
    // another Pump.
    while (connection.IsOpen() && !connection.Waiting && !line.ToServer.empty() && line.ToClient.size() < BusyBacklog &&
           BytesOf(line.ToClient) < BusyBacklogBytes) {
      auto request = platform::ReadRequestFrame(line.ToServer.front());
      line.ToServer.pop_front();
      if (!request) return connection.Close("a malformed or oversized frame");
      const Registry::Handler* handler = HandlerOf(*request);
      // Charged before the handler is checked, so unknown requests cost something too.
      if (!Admit(connection, handler)) return connection.Close("too many requests");
      if (handler == nullptr) {
        connection.Send(BackendAnswer::Failure(request->RequestId, Errors::InvalidAction));
      } else if (!StartPasswordWork(connection, *handler, *request)) {
        Answer(connection, *handler, *request);
      }
    }
  }

  /// Charges a request to its sender's allowance, and to its address's ration of what is scarce.
  bool Admit(const Connection& connection, const Registry::Handler* handler) {
    const double now = _world.Time.Seconds();
    // Judged by the handler alone, so the full password cost is due even if the request turns out
    // to need no such work.
    const bool hashes = handler != nullptr && handler->Options.Password != nullptr;
    Rationed ration = handler != nullptr ? handler->Options.Ration : Rationed::Nothing;
    if (hashes) ration = Rationed::Passwords;
    // A sender not seen before starts with a full burst; an existing entry is left as it is.
    auto& allowance = _allowances.try_emplace(connection.Spender(), Allowance{RequestBurst, now}).first->second;
    // A sender who is out of allowance is refused before the address's ration is touched.
    if (!allowance.Spend(hashes ? PasswordCost : 1, now, Requests)) return false;
    if (ration == Rationed::Nothing) return true;
    const Rate rate = RationOf(ration);
    // The key begins with the ration's number, which ForgetFullAllowances reads back from the
    // first character, so those numbers must stay single digits.
    const std::string key = fmt::format("{} {}", static_cast<int>(ration), connection.Line->Peer);
    return _rations.try_emplace(key, Allowance{rate.Burst, now}).first->second.Spend(1, now, rate);
  }

  Rate RationOf(Rationed ration) const {
    // Numbers 1 to 3 map to entries 0 to 2, and at() throws for anything else; Admit returns
    // before this for Nothing. With 8 players per address, the first entry becomes a burst of 32
    // and 0.8 a second.
    const Rate& each = RationsPerPlayer.at(static_cast<size_t>(ration) - 1);
    return {each.Burst * _playersPerAddress, each.PerSecond * _playersPerAddress};
  }

  /// Sends the password work of a request that asks for it to the workers, where the request waits.
  bool StartPasswordWork(Connection& connection, const Registry::Handler& handler, const BackendRequest& request) {
    // False tells Serve to answer the request at once; true means that Resume answers it.
    if (handler.Options.Password == nullptr) return false;
    std::optional<PasswordWork> work;
    {
      // The block ends this transaction before the work is submitted, because without threads the
      // request is dispatched on the same database before this method returns.
      Transaction reading(_database);
      work = handler.Options.Password(Documents(reading, {}), request.Data);
    }
    if (!work) return false;
    connection.Ticket = ++_lastTicket;
    // The request is kept before submitting, as the inline path below resumes it immediately.
    connection.Waiting = request;
    _passwords.Submit(connection.Ticket, std::move(*work));
    // Without threads the work is done already, and its answer goes out at once, before the requests behind it.
    if (_passwordsInline) {
      // Resume clears Waiting, so the loop in Serve carries on with the next request.
      for (auto& [ticket, result] : _passwords.TakeFinished()) Resume(ticket, std::move(result));
    }
    return true;
  }

  void Resume(uint64_t ticket, PasswordResult result) {
    // The connection may have closed or gone while the work ran; the result is then dropped.
    const auto connection = std::ranges::find(_connections, ticket, &Connection::Ticket);
    if (connection == _connections.end() || !connection->IsOpen()) return;
    // Emptied before answering, so that the connection can be served again. The request was
    // charged when it arrived and is not charged a second time.
    const BackendRequest request = std::move(*std::exchange(connection->Waiting, {}));
    connection->Ticket = 0;
    if (const Registry::Handler* handler = HandlerOf(request))
      Answer(*connection, *handler, request, {.Address = connection->Line->Peer, .Password = std::move(result)});
  }

  const Registry::Handler* HandlerOf(const BackendRequest& request) const {
    // Log events are found by their event key, other requests by their type.
    if (request.Type != platform::RequestType::LogEvent) return _registry.Find(Registry::Kind::Service, request.Type);
    const Registry::Handler* event = _registry.Find(Registry::Kind::Event, request.EventKey());
    // An event wins over an operation of the same name; operations are tried only if the options
    // allow clients to send them.
    return event == nullptr && _allowOperations ? _registry.Find(Registry::Kind::Operation, request.EventKey()) : event;
  }

  void Answer(Connection& connection, const Registry::Handler& handler, const BackendRequest& request,
              Sender sender = {}) {
    // Set here for both callers, so a handler sees the peer's address with or without password
    // work.
    sender.Address = connection.Line->Peer;
    Outcome outcome = Dispatch(_world, handler, connection.Who, request.Name(), request, sender);
    // Present only when the request changed the session. One with an empty Id is a sign-out, which
    // starts the sign-in deadline again.
    if (outcome.NewSession) {
      connection.Who = std::move(*outcome.NewSession);
      connection.NextReset = outcome.NextReset;
      if (connection.Who.Id.empty()) connection.SignedOutAt = _world.Time.Seconds();
      // Rivals lose their sessions before the online players are counted, so the set matches the
      // final state.
      EndRivalSessions(connection);
      NoteWhoIsOnline();
    }
    // The answer is queued ahead of the pushes. By now the connection has its new session, so
    // pushes to a player who has just signed in reach it.
    connection.Send(std::move(outcome.Answer));
    Deliver(outcome.Pushes);
  }

  /// An account, or a device without one, is signed in on one connection at a time.
  void EndRivalSessions(const Connection& latest) {
    // Without this, a sign-out would match every connection that has no session and tell each that
    // its session was ended.
    if (latest.Who.Id.empty()) return;
    for (Connection& other : _connections) {
      const bool samePlayer = !latest.Who.PlayerId.empty() && other.Who.PlayerId == latest.Who.PlayerId;
      if (&other == &latest || !(samePlayer || other.Who.Id == latest.Who.Id)) continue;
      // The connection stays open and may sign in again within the deadline.
      other.Who = {};
      other.NextReset.reset();
      other.SignedOutAt = _world.Time.Seconds();
      other.Send(BackendMessage{.Class = std::string(platform::MessageClass::SessionTerminated)});
    }
  }

  void Tick(Connection& connection) {
    const double now = _world.Time.Seconds();
    // Without a hook for ticks, the cost of a dispatch is saved.
    if (now < connection.NextTick || connection.Who.PlayerId.empty() || !_registry.HasHooks(TypeId::Of<PlayerTick>()))
      return;
    // Counted from now, so ticks missed between slow Pumps are not made up for.
    connection.NextTick = now + PlayerTick::IntervalSeconds;
    Deliver(Dispatch(_world, {&RaiseTick}, connection.Who, "the player tick", {}).Pushes);
  }

  void Deliver(const std::vector<Request::OutgoingPush>& pushes) const {
    for (const auto& [playerId, message] : pushes) {
      for (const Connection& connection : _connections) {
        // A player who is not connected gets nothing, as pushes are not kept. An empty id is
        // skipped, since it would match connections without a player.
        if (!playerId.empty() && connection.Who.PlayerId == playerId) connection.Send(message);
      }
    }
  }

  void NoteWhoIsOnline() {
    // Rebuilt in place because _world holds a pointer to this very set. It has to be called
    // whenever a session changes or a connection goes.
    _online.clear();
    for (const Connection& connection : _connections) {
      if (connection.IsOpen() && !connection.Who.PlayerId.empty()) _online.insert(connection.Who.PlayerId);
    }
  }

  /// An allowance that has filled up again is as good as a new one.
  void ForgetFullAllowances() {
    const double now = _world.Time.Seconds();
    if (now < _nextForgetting) return;
    _nextForgetting = now + ForgetAllowancesEverySeconds;
    // Dropping the full ones loses nothing and keeps the maps from growing with every address ever
    // seen.
    std::erase_if(_allowances, [&](const auto& entry) { return entry.second.IsFull(now, Requests); });
    std::erase_if(_rations, [&](const auto& entry) {
      return entry.second.IsFull(now, RationOf(static_cast<Rationed>(entry.first.front() - '0')));
    });
  }

  bool _allowOperations;
  LeastVersions _least;
  int _playersPerAddress;
  PasswordWorkers _passwords;
  bool _passwordsInline;
  uint64_t _lastTicket = 0;
  std::set<std::string> _online;
  // Keyed by Connection::Spender.
  std::map<std::string, Allowance, std::less<>> _allowances;
  // Keyed by the ration's number and the address, whoever is signed in there.
  std::map<std::string, Allowance, std::less<>> _rations;
  double _nextForgetting = 0;
  Database _database;
  Content _content;
  Registry _registry;
  World _world;
  std::vector<Connection> _connections;
};

Server::Server(const Clock& clock, const ServerOptions& options) : _hub(std::make_unique<Hub>(clock, options)) {}

// Defined here, where Hub is a complete type, as the unique_ptr needs to delete it.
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
  // Operations are not listed, even when clients may send them.
  return _hub->Handlers().Names(Registry::Kind::Event);
}

}  // namespace corvane::server
