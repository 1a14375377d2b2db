// corvane-load: many players on one corvane-server over loopback for a while, then a check of every wallet.
//
// Each client signs in with a device of its own, becomes a rich player through the operation "prepare" (so the
// server must run with --allow-operations), and plays a mix of syncs, purchases, openings, dailies, the calendar,
// quests and the arena, one request at a time with a short pause between them. At the end each asks for its balance:
// its credits and sparks must be the starting ones plus every dBalance that its answers reported, and so must the
// balanceBefore of every answer that reports a change.
//
// Answers refused for a game reason (sold out, no uses left, ...) are part of the mix. A time-out, a lost session, an
// internal or malformed-request refusal, or a wallet that does not add up is an error, and the exit code is 1.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/clock.h"
#include "core/json.h"
#include "core/object.h"
#include "core/random.h"
#include "platform/backend/backend_link.h"
#include "platform/command_line.h"
#include "platform/url.h"

namespace corvane::load {
namespace {

using namespace std::chrono_literals;
using platform::BackendAnswer;
using platform::BackendRequest;

constexpr std::chrono::milliseconds TimeLimit = 20s;
constexpr std::array<std::string_view, 2> CheckedCurrencies{"credits", "sparks"};

/// Refusals that say something is wrong with the backend or the request itself, not with the player's game.
constexpr std::array<std::string_view, 6> FaultCodes{
    "timeout",        "operation-error",        "Request not authorized",
    "invalid-action", "invalid-player-account", "featureDisabled"};

struct Move {
  std::string_view Event;
  std::string_view Attributes;
  int Weight;
};

constexpr std::array Mix{
    Move{"SYNC_PLAYER_STATE", "{}", 6},
    Move{"GET_BALANCE", R"({"currency_type": "ALL"})", 4},
    Move{"GET_PRODUCT_LIST", "{}", 3},
    Move{"INITIATE_PURCHASE", R"({"productID": 203, "platform": "android"})", 2},
    Move{"INITIATE_PURCHASE", R"({"productID": 401, "platform": "android"})", 2},
    Move{"INITIATE_PURCHASE", R"({"productID": 201, "platform": "android"})", 1},
    Move{"GET_SOURCE_DETAILS", R"({"sourceID": -1})", 2},
    Move{"OPEN_SOURCE", R"({"sourceID": 1, "currencyType": "TIMER", "count": 1})", 2},
    Move{"OPEN_SOURCE", R"({"sourceID": 3, "currencyType": "SPARKS", "count": 1})", 2},
    Move{"GET_INVENTORY", "{}", 2},
    Move{"GET_TASKS", "{}", 2},
    Move{"AUTOCOMPLETE_DAILY_TASK", R"({"taskID": 1})", 1},
    Move{"COLLECT_DAILY_REWARD", R"({"rewardIndex": 1})", 1},
    Move{"GET_CALENDAR_REWARDS", "{}", 1},
    Move{"COLLECT_CALENDAR_REWARD", R"({"rewardIndex": 0, "rewardType": "calendar"})", 1},
    Move{"GET_QUESTLINES", R"({"diffLevel": -1})", 2},
    Move{"GET_SALARY_DETAILS", R"({"lbShortCode": "arenaLeaderboard"})", 1},
    Move{"CLAIM_SALARY", R"({"lbShortCode": "arenaLeaderboard"})", 1},
    Move{"GET_TOPX", R"({"entryCount": 100})", 1},
    Move{"GET_OPPONENTS", R"({"entryCount": 6})", 3},
};

struct Tally {
  int Requests = 0;
  int Refused = 0;
  int Errors = 0;
  int WalletsChecked = 0;
  int WalletsWrong = 0;
  std::map<std::string, int> Codes;
  std::vector<double> Latencies;
};

using Wallet = std::map<std::string, int64_t, std::less<>>;

Wallet ReadWallet(const JsonObject& balance) {
  Wallet wallet;
  for (const std::string_view currency : CheckedCurrencies) {
    const Json* amount = FindMember(balance, currency);
    wallet[std::string(currency)] = amount ? amount->to_number<int64_t>() : 0;
  }
  return wallet;
}

/// One player: sign in, prepare, read the balance, play until the end, read the balance again.
class LoadClient : public Object {
 public:
  enum class Stage { SigningIn, Preparing, Starting, Playing, Finishing, Done };

  LoadClient(const Clock& clock, std::shared_ptr<platform::IBackendTransport> transport, std::string deviceId,
             int number, uint64_t seed, Tally& tally)
      : _clock(clock),
        _link(clock, std::move(transport), std::move(deviceId)),
        _number(number),
        _random(seed),
        _tally(tally) {
    _link.MessageReceived += {this, [this](const platform::BackendMessage& message) {
                                if (message.Class == platform::MessageClass::SessionTerminated) Fault("session-ended");
                              }};
    _link.Connect();
    _nextAt = clock.Seconds() + _random.NextDouble() * 2;
  }

  [[nodiscard]] bool IsDone() const { return _stage == Stage::Done; }

  void Update(double endAt) {
    _link.Update();
    if (_waiting || _stage == Stage::Done || _clock.Seconds() < _nextAt) return;
    switch (_stage) {
      case Stage::SigningIn:
        return Send(BackendRequest::DeviceSignIn({{"clientVersion", "1.0.0.0"}}),
                    [this](const JsonObject&) { _stage = Stage::Preparing; });
      case Stage::Preparing:
        return Event("prepare", fmt::format(R"({{"state": "rich", "level": 8, "name": "Load{}"}})", _number),
                     [this](const JsonObject&) { _stage = Stage::Starting; });
      case Stage::Starting:
        return Event("GET_BALANCE", R"({"currency_type": "ALL"})", [this](const JsonObject& data) {
          _expected = ReadWallet(data.at("balance").as_object());
          _stage = Stage::Playing;
        });
      case Stage::Playing:
        if (_clock.Seconds() >= endAt) {
          _stage = Stage::Finishing;
          return;
        }
        return Play();
      case Stage::Finishing:
        return Event("GET_BALANCE", R"({"currency_type": "ALL"})", [this](const JsonObject& data) {
          Check(ReadWallet(data.at("balance").as_object()));
          _stage = Stage::Done;
        });
      case Stage::Done: return;
    }
  }

 private:
  using Then = std::function<void(const JsonObject&)>;

  void Play() {
    if (_opponent) {
      return Event("REQUEST_BATTLE",
                   WriteJson(JsonObject{{"OPP_PLAYER_ID", *std::exchange(_opponent, {})}, {"OPP_PLAYER_RANK", 1}}),
                   [this](const JsonObject& data) {
                     _reservation = WriteJson(
                         JsonObject{{"BATTLE_RESERVATION_ID", data.at("reservationData").at("reservationID")}});
                   });
    }
    if (_reservation) return Event("CONFIRM_BATTLE_START", *std::exchange(_reservation, {}), {});

    int total = 0;
    for (const Move& move : Mix) total += move.Weight;
    int roll = _random.Range(0, total - 1);
    const Move* chosen = Mix.data();
    for (const Move& move : Mix) {
      roll -= move.Weight;
      if (roll < 0) {
        chosen = &move;
        break;
      }
    }
    if (chosen->Event != "GET_OPPONENTS") return Event(chosen->Event, chosen->Attributes, {});
    Event(chosen->Event, chosen->Attributes, [this](const JsonObject& data) {
      const auto& rivals = data.at("data").as_array();
      if (!rivals.empty()) _opponent = std::string(rivals.at(_random.Index(rivals.size())).at("userId").as_string());
    });
  }

  void Event(std::string_view event, std::string_view attributes, Then then) {
    Send(BackendRequest::LogEvent(event, ParseJson(attributes).as_object()), std::move(then));
  }

  void Send(BackendRequest request, Then then) {
    _waiting = true;
    const double sentAt = _clock.Seconds();
    std::string name = request.EventKey().empty() ? request.Type : request.EventKey();
    _link.Send(std::move(request), TimeLimit,
               {this, [this, sentAt, name = std::move(name), then = std::move(then)](const BackendAnswer& answer) {
                  _waiting = false;
                  _nextAt = _clock.Seconds() + 0.05 + _random.NextDouble() * 0.25;
                  ++_tally.Requests;
                  _tally.Latencies.push_back(_clock.Seconds() - sentAt);
                  if (answer.Errors) return Refused(name, *answer.Errors);
                  const JsonObject& data = answer.ScriptData ? *answer.ScriptData : JsonObject{};
                  if (const Json* before = FindMember(data, "balanceBefore");
                      before && _stage == Stage::Playing && ReadWallet(before->as_object()) != _expected) {
                    Fault(name + " found a wallet that differs from the changes reported so far");
                  }
                  if (const Json* change = FindMember(data, "dBalance")) Add(change->as_object());
                  if (then) then(data);
                }});
  }

  void Refused(const std::string& name, const JsonObject& errors) {
    const Json* error = FindMember(errors, "error");
    const std::string code = error && error->is_string() ? std::string(error->as_string()) : WriteJson(errors);
    ++_tally.Codes[fmt::format("{} {}", name, code)];
    if (std::ranges::find(FaultCodes, code) != FaultCodes.end() || _stage != Stage::Playing) return Fault(code);
    ++_tally.Refused;
  }

  void Add(const JsonObject& change) {
    for (const auto& [currency, amount] : change) {
      if (_expected.contains(std::string_view(currency)))
        _expected[std::string(currency)] += amount.to_number<int64_t>();
    }
  }

  void Check(const Wallet& reported) {
    ++_tally.WalletsChecked;
    if (reported == _expected) return;
    ++_tally.WalletsWrong;
    for (const std::string_view currency : CheckedCurrencies) {
      const std::string key(currency);
      std::fprintf(stderr, "Load%d: %s %lld, expected %lld\n", _number, key.c_str(),
                   static_cast<long long>(reported.at(key)), static_cast<long long>(_expected.at(key)));
    }
  }

  void Fault(const std::string& code) {
    ++_tally.Errors;
    std::fprintf(stderr, "Load%d: %s\n", _number, code.c_str());
    if (_stage != Stage::Playing) _stage = Stage::Done;
  }

  const Clock& _clock;
  platform::BackendLink _link;
  int _number;
  Random _random;
  Tally& _tally;
  Stage _stage = Stage::SigningIn;
  bool _waiting = false;
  double _nextAt = 0;
  Wallet _expected;
  std::optional<std::string> _opponent;
  std::optional<std::string> _reservation;
};

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const auto at = values.begin() + static_cast<ptrdiff_t>(fraction * static_cast<double>(values.size() - 1));
  std::ranges::nth_element(values, at);
  return *at;
}

int Run(int argc, char** argv) {
  std::string address;
  int clients = 200;
  int seconds = 60;
  uint64_t seed = 1;
  platform::CommandLine line("corvane-load",
                             "Plays many clients on one corvane-server over loopback, then checks "
                             "every wallet. The server needs --allow-operations.");
  line.Option("--server", address, "ws://127.0.0.1:PORT of the server");
  line.Option("--clients", clients, "How many players (default 200)");
  line.Option("--seconds", seconds, "How long they play (default 60)");
  line.Option("--seed", seed, "Seeds the devices and their moves (default 1)");
  if (const auto exitCode = line.Parse(argc, argv)) return *exitCode;
  const auto url = platform::Url::Parse(address);
  if (!url || url->IsSecure() || !url->IsLoopback()) throw std::invalid_argument("--server must be ws:// on loopback");
  if (clients < 1 || seconds < 1) throw std::invalid_argument("--clients and --seconds must be positive");

  const SystemClock clock;
  const auto transport = platform::MakeWebSocketTransport(address);
  Tally tally;
  std::vector<std::unique_ptr<LoadClient>> players;
  for (int number = 1; number <= clients; ++number) {
    players.push_back(std::make_unique<LoadClient>(clock, transport, fmt::format("load-device-{}-{:06}", seed, number),
                                                   number, seed * 1'000'003 + static_cast<uint64_t>(number), tally));
  }

  // Signing in takes a moment; the clock for playing starts with it, and the run ends well after, whatever happens.
  const double endAt = clock.Seconds() + seconds;
  const double giveUpAt = endAt + TimeLimit.count() / 1000.0 * 3;
  while (!std::ranges::all_of(players, &LoadClient::IsDone) && clock.Seconds() < giveUpAt) {
    for (const auto& player : players) player->Update(endAt);
    std::this_thread::sleep_for(1ms);
  }
  const auto unfinished = std::ranges::count_if(players, [](const auto& player) { return !player->IsDone(); });

  for (const auto& [code, count] : tally.Codes) fmt::print("  {:>6}  {}\n", count, code);
  fmt::print("{} clients, {} requests in {}s: {} refused for a game reason, {} errors; p50 {:.1f} ms, p99 {:.1f} ms\n",
             clients, tally.Requests, seconds, tally.Refused, tally.Errors, Percentile(tally.Latencies, 0.5) * 1000,
             Percentile(tally.Latencies, 0.99) * 1000);
  fmt::print("{} wallets checked, {} wrong, {} clients unfinished\n", tally.WalletsChecked, tally.WalletsWrong,
             unfinished);
  const bool clean = tally.Errors == 0 && tally.WalletsWrong == 0 && unfinished == 0 && tally.WalletsChecked == clients;
  return clean ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace corvane::load

int main(int argc, char** argv) {
  return corvane::platform::RunProgram(&corvane::load::Run, argc, argv);
}
