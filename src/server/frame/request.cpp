/*
 * Runs the state of one request from its attributes to its answer. Handlers read attributes,
 * change documents and players inside one transaction, and collect reply members and pushes.
 * AttendToPlayer must come before the work that the answer should report, FinishAnswer then
 * gathers the reports, and Commit saves and releases the pushes.
 */
#include "server/frame/request.h"

#include <fmt/format.h>

#include "core/text.h"
#include "server/frame/account.h"
#include "server/frame/player.h"

namespace corvane::server {
namespace {

/// Stored, so that neither ids nor random sequences repeat when the server starts again with the same seed.
struct Counters {
  static constexpr std::string_view Kind = "Counters";

  uint64_t Ids = 0;
  uint64_t RandomSequences = 0;

  static void Describe(Fields<Counters>& f) {
    f("ids", &Counters::Ids);
    f("randomSequences", &Counters::RandomSequences);
  }
};

}  // namespace

// The world and the attributes are kept by reference and must outlive the request, while the
// session and the sender are copies of its own.
Request::Request(const World& world, Session session, const JsonObject& attributes, const Sender& sender)
    : _world(world),
      _session(std::move(session)),
      _attributes(attributes),
      _sender(sender),
      _now(world.Time.Now()),
      _transaction(world.Storage) {}

// Defined here because destroying the players needs the complete Player type, which the header
// only declares.
Request::~Request() = default;

const PasswordResult& Request::CheckedPassword() const {
  if (!_sender.Password) throw std::logic_error("The handler asked for no password work");
  return *_sender.Password;
}

bool Request::IsOnline(const std::string& playerId) const {
  return _world.Online != nullptr && _world.Online->contains(playerId);
}

std::vector<std::string> Request::OnlinePlayers() const {
  return _world.Online != nullptr ? std::vector<std::string>(_world.Online->begin(), _world.Online->end())
                                  : std::vector<std::string>();
}

const Json* Request::FindAttribute(std::string_view name) const {
  const Json* value = _attributes.if_contains(name);
  // An explicit JSON null counts as missing.
  return value != nullptr && !value->is_null() ? value : nullptr;
}

std::string Request::Text(std::string_view name, size_t maxLength) const {
  std::string text = Read<std::string>(name);
  Require(Utf16Length(text) <= maxLength && !text.contains('\0'), Errors::InvalidData);
  return text;
}

int Request::Int(std::string_view name, int min, int max) const {
  const int value = Read<int>(name);
  Require(value >= min && value <= max, Errors::InvalidData);
  return value;
}

Json Request::ParseTextAttribute(std::string_view name) const {
  auto json = TryParseJson(Read<std::string>(name));
  Require(json && !json->is_null(), Errors::InvalidData);
  return std::move(*json);
}

void Request::Merge(Json members) {
  for (auto& member : members.as_object()) _answer.emplace(member.key(), std::move(member.value()));
}

JsonArray& Request::ListNamed(std::string_view name) {
  Json& list = _answer[name];
  // A new member starts as null and becomes an empty list here, as does a member of another type.
  return list.is_array() ? list.get_array() : list.emplace_array();
}

void Request::Push(std::string playerId, std::string_view extCode, JsonObject data) {
  Push(std::move(playerId), platform::BackendMessage{.ExtCode = std::string(extCode), .Data = std::move(data)});
}

void Request::Push(std::string playerId, platform::BackendMessage message) {
  if (message.MessageId.empty()) message.MessageId = NewId();
  _pushes.push_back({std::move(playerId), std::move(message)});
}

Random& Request::GetRandom() {
  // Made on first use, so a request that draws nothing uses up no sequence. The counter is part of
  // the transaction: after a refusal, the next request gets the same sequence.
  if (!_random) _random.emplace(_world.Seed ^ Random(++Global().Get<Counters>().RandomSequences).Next());
  return *_random;
}

std::string Request::NewId() {
  constexpr size_t HalfLength = 12;
  const uint64_t number = ++Global().Get<Counters>().Ids;
  // The counter is padded to 12 digits so that ids sort by age as text: number 255 gives
  // "0000000000ff" and then 12 random digits.
  return fmt::format("{:0{}x}{}", number, HalfLength, Random(_world.Seed + number).HexDigits(HalfLength));
}

Account& Request::GetAccount() {
  return OrRefuse(Global().Find<Account>(_session.PlayerId), Errors::InvalidAccount);
}

Player& Request::GetPlayer() {
  return OrRefuse(FindPlayer(GetAccount().ActiveInstance, _session.PlayerId), Errors::InvalidAccount);
}

Player* Request::FindPlayer(const std::string& instanceId, const std::string& playerId) {
  // One Player per character serves the whole request, as its report lives in that object. The
  // list holds pointers, so references handed out earlier stay valid when it grows.
  for (const auto& player : _players) {
    if (player->Id() == playerId && player->InstanceId() == instanceId) return player.get();
  }
  auto* record = Instance(instanceId).Find<CharacterRecord>(playerId);
  if (record == nullptr) return nullptr;
  return _players.emplace_back(std::make_unique<Player>(*this, instanceId, playerId, *record)).get();
}

void Request::AttendToPlayer() {
  Player& player = GetPlayer();
  player.CatchUpWithDailyReset();
  // The client learns what the reset did from the player-state sync, not from whichever request came first.
  _answer.clear();
  // Begun after the reset, so that what the reset granted is not in the report.
  player.BeginReport();
}

platform::BackendAnswer Request::FinishAnswer() {
  // Only the player from AttendToPlayer has a report; the others write nothing.
  for (const auto& player : _players) player->WriteReport(_answer);
  if (_hasData && !_envelope.HasErrors()) _envelope.ScriptData = std::move(_answer);
  return std::move(_envelope);
}

std::vector<Request::OutgoingPush> Request::Commit() {
  // If saving throws, the pushes are never handed out.
  _transaction.Commit();
  return std::move(_pushes);
}

}  // namespace corvane::server
