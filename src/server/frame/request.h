#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/codec.h"
#include "core/random.h"
#include "platform/backend/protocol.h"
#include "server/frame/content.h"
#include "server/frame/documents.h"
#include "server/frame/least_versions.h"
#include "server/frame/password_work.h"
#include "server/frame/refusal.h"
#include "server/frame/registry.h"

namespace corvane::server {

struct Account;
class Player;

/// Who is at the other end of a connection.
struct Session {
  std::string Id;         ///< Empty before a sign-in.
  std::string DeviceKey;  ///< Empty unless signed in by device.
  std::string PlayerId;   ///< Empty while the device has no account.
};

/// What every request of a server works with.
struct World {
  const Clock& Time;
  const LeastVersions& Least;
  const Content& Collections;
  const Registry& Handlers;
  Database& Storage;
  uint64_t Seed;
  /// The players who are signed in on some connection now.
  const std::set<std::string>* Online = nullptr;
};

/// Where a request came from, and what was worked out for it before it ran.
struct Sender {
  /// The network address of its connection; empty on this process.
  std::string Address;
  /// The outcome of the password work that its handler asked for (HandlerOptions::Password).
  std::optional<PasswordResult> Password;
};

/// Everything that a handler sees and does. It lives for one request, which is one transaction: if the handler
/// returns, its changes are saved and then its answer and pushes leave; if it refuses or throws, nothing happened.
class Request {
 public:
  static constexpr size_t DefaultMaxTextLength = 256;

  struct OutgoingPush {
    std::string PlayerId;
    platform::BackendMessage Message;
  };

  Request(const World& world, Session session, const JsonObject& attributes, const Sender& sender = {});
  ~Request();

  // Attributes. One that is missing, of the wrong type or out of bounds refuses the request as invalid data.

  [[nodiscard]] bool Has(std::string_view name) const { return FindAttribute(name) != nullptr; }
  /// `maxLength` counts UTF-16 units, as the client does.
  [[nodiscard]] std::string Text(std::string_view name, size_t maxLength = DefaultMaxTextLength) const;
  [[nodiscard]] int Int(std::string_view name, int min = std::numeric_limits<int>::min(),
                        int max = std::numeric_limits<int>::max()) const;
  /// "true" or "false"; a missing flag is false.
  [[nodiscard]] bool Flag(std::string_view name) const { return Has(name) && Read<bool>(name); }

  /// Any type with a codec. What the record holds is still the client's word, and needs checking.
  template <class T>
  [[nodiscard]] T Read(std::string_view name) const {
    return Decode<T>(OrRefuse(FindAttribute(name), Errors::InvalidData));
  }
  template <class T>
  [[nodiscard]] std::optional<T> Optional(std::string_view name) const {
    return Has(name) ? std::optional<T>(Read<T>(name)) : std::nullopt;
  }
  /// An attribute that carries JSON inside a text.
  template <class T>
  [[nodiscard]] T ReadFromText(std::string_view name) const {
    return Decode<T>(ParseTextAttribute(name));
  }

  // The answer. The wallet's change, delivered rewards and a level-up are added by themselves.

  template <class T>
  void Reply(std::string_view member, const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      _answer[member] = std::string_view(value);
    } else {
      _answer[member] = ToJson(value, WholeRecords);
    }
  }
  /// Adds the members of a response record, except those that the answer already has.
  template <class Record>
  void Reply(const Record& response) {
    Merge(ToJson(response, WholeRecords));
  }
  /// Adds to one of the answer's lists, such as "dailyTaskUpdated".
  template <class T>
  void Append(std::string_view list, const T& element) {
    ListNamed(list).push_back(ToJson(element, WholeRecords));
  }
  /// Answers with neither script data nor an error, which says that there was nothing left to do.
  void ReplyWithoutData() { _hasData = false; }
  /// Answers with an error map but, unlike a refusal, keeps the changes: a failed sign-in is still counted.
  void FailAndKeepChanges(JsonObject errors) { _envelope.Errors = std::move(errors); }

  /// Pushes a script message after the answer, if the player is connected.
  void Push(std::string playerId, std::string_view extCode, JsonObject data = {});
  void Push(std::string playerId, platform::BackendMessage message);

  // The world.

  /// The same throughout the request.
  [[nodiscard]] Instant Now() const { return _now; }
  [[nodiscard]] int64_t NowMilliseconds() const { return ToUnixMilliseconds(_now); }
  /// The date of `Now()`, in UTC.
  [[nodiscard]] std::chrono::sys_days Today() const { return std::chrono::floor<std::chrono::days>(_now); }
  /// Follows from the server's seed and history, so a journey repeats exactly, and a refusal rerolls nothing.
  [[nodiscard]] Random& GetRandom();
  /// 24 hexadecimal digits that the server has never given out before; later ids sort after earlier ones.
  [[nodiscard]] std::string NewId();
  [[nodiscard]] const Content& GetContent() const { return _world.Collections; }
  [[nodiscard]] const LeastVersions& Least() const { return _world.Least; }
  /// The documents of the whole server. Those of an instance and of a character are reached through Player.
  [[nodiscard]] Documents Global() { return {_transaction, {}}; }
  [[nodiscard]] Documents Instance(std::string instanceId) { return {_transaction, std::move(instanceId)}; }

  /// Runs every area's hooks for this happening, now.
  template <class Happening>
  void Raise(const Happening& happening) {
    _world.Handlers.RunHooks(TypeId::Of<Happening>(), *this, &happening);
  }

  // People.

  [[nodiscard]] Session& GetSession() { return _session; }
  [[nodiscard]] const Sender& From() const { return _sender; }
  /// The outcome of the handler's password work; a handler that asked for none has none.
  [[nodiscard]] const PasswordResult& CheckedPassword() const;
  /// Whether the player is signed in on some connection.
  [[nodiscard]] bool IsOnline(const std::string& playerId) const;
  /// The players signed in now, whatever instance they play on.
  [[nodiscard]] std::vector<std::string> OnlinePlayers() const;
  /// The sender's account; refuses when there is none.
  [[nodiscard]] Account& GetAccount();
  /// The sender's character on the account's active instance.
  [[nodiscard]] Player& GetPlayer();
  /// Anybody's character, or null. What is done to another character shows in no answer.
  [[nodiscard]] Player* FindPlayer(const std::string& instanceId, const std::string& playerId);

  // For the server and the sign-in handlers.

  /// Brings the sender's character up to today, and starts to note what the answer must tell of it.
  void AttendToPlayer();
  /// The parts of the answer that lie outside its script data.
  [[nodiscard]] platform::BackendAnswer& Envelope() { return _envelope; }
  /// Completes the answer. Nothing is saved before Commit.
  [[nodiscard]] platform::BackendAnswer FinishAnswer();
  /// Saves, and gives up the pushes to send.
  [[nodiscard]] std::vector<OutgoingPush> Commit();

 private:
  template <class T>
  static T Decode(const Json& json) {
    auto value = TryFromJson<T>(json);
    Require(value.has_value(), Errors::InvalidData);
    return std::move(*value);
  }

  const Json* FindAttribute(std::string_view name) const;
  Json ParseTextAttribute(std::string_view name) const;
  void Merge(Json members);
  JsonArray& ListNamed(std::string_view name);

  const World& _world;
  Session _session;
  const JsonObject& _attributes;
  Sender _sender;
  Instant _now;
  Transaction _transaction;
  std::optional<Random> _random;
  std::vector<std::unique_ptr<Player>> _players;
  JsonObject _answer;
  bool _hasData = true;
  platform::BackendAnswer _envelope;
  std::vector<OutgoingPush> _pushes;
};

}  // namespace corvane::server
