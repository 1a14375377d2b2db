#include "server/arena/ladder.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "core/fields.h"
#include "game/backend/model/character_data.h"
#include "game/backend/model/push_codes.h"
#include "server/battle/battle_history.h"
#include "server/battle/battles.h"
#include "server/frame/content.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"
#include "server/items/drop_counters.h"
#include "server/items/squads.h"
#include "server/social/teams.h"

namespace corvane::server {
namespace {

using challenges::Position;

constexpr const char* Feature = "arena";
constexpr const char* Counter = "arena";
constexpr int MostEntries = 100;
/// A player can challenge up to this many ranks above, or a sixth of the way to the top if that is more.
constexpr int LeastReach = 5;
constexpr int ReachDivisor = 6;
constexpr int ExperienceForAWin = 40;
constexpr int CreditsForAWinPerLevel = 30;
/// A player stands above a squad with less than this share of their own power.
constexpr double MatchedPowerShare = 1.0 / 3;

/// A document of "Rivals".
struct Rival {
  static void Describe(Fields<Rival>& f) {
    f("playerID", &Rival::PlayerId);
    f("name", &Rival::Name);
    f("level", &Rival::Level);
    f("units", &Rival::Units);
  }

  std::string PlayerId;
  std::string Name;
  int Level = 1;
  ContentUnits Units;
};

/// The whole ladder in one document, from the top, as it was kept before it had a document a rung.
struct WholeLadder {
  static constexpr std::string_view Kind = "ArenaLadder";
  static void Describe(Fields<WholeLadder>& f) { f("ids", &WholeLadder::Ids); }

  std::vector<std::string> Ids;
};

/// Who stands on a rank: under the rank in eight digits, so that the keys sort as the ranks do.
struct Rung {
  static constexpr std::string_view Kind = "ArenaRung";
  static void Describe(Fields<Rung>& f) { f("playerId", &Rung::PlayerId); }

  std::string PlayerId;
};

/// Where a player or rival stands, under their id.
struct Standing {
  static constexpr std::string_view Kind = "ArenaStanding";
  static void Describe(Fields<Standing>& f) { f("rank", &Standing::Rank); }

  int Rank = 0;
};

struct LadderSize {
  static constexpr std::string_view Kind = "ArenaLadderSize";
  static void Describe(Fields<LadderSize>& f) { f("count", &LadderSize::Count); }

  /// Below zero until the ladder has been set up.
  int Count = -1;
};

/// The arena's ladder of one instance. Each rank is a document of its own, so that a request reads the ranks that it
/// needs and not the whole ladder, which grows with the instance.
class Ladder {
 public:
  /// Sets the ladder up at the first call: from the rivals, or from the one document that held it before.
  Ladder(const Request& request, Documents instance)
      : _instance(std::move(instance)), _size(_instance.Get<LadderSize>()) {
    if (_size.Count >= 0) return;
    _size.Count = 0;
    if (const WholeLadder* whole = _instance.Find<WholeLadder>(); whole && !whole->Ids.empty()) {
      for (const std::string& id : whole->Ids) Append(id);
      _instance.Erase<WholeLadder>();
      return;
    }
    for (const Rival& rival : request.GetContent().All<Rival>("Rivals")) Append(rival.PlayerId);
  }

  [[nodiscard]] int Size() const { return _size.Count; }
  /// 0 for someone who is not on it.
  [[nodiscard]] int RankOf(const std::string& playerId) const {
    const Standing* standing = _instance.Find<Standing>(playerId);
    return standing != nullptr ? standing->Rank : 0;
  }
  /// From 1 at the top.
  [[nodiscard]] std::string At(int rank) const {
    return OrRefuse(_instance.Find<Rung>(KeyOf(rank)), Errors::Internal).PlayerId;
  }

  void Append(const std::string& playerId) { Put(++_size.Count, playerId); }
  void Swap(int first, int second) {
    const std::string wasFirst = At(first);
    Put(first, At(second));
    Put(second, wasFirst);
  }
  /// Those below move up a rank.
  void Remove(const std::string& playerId) {
    const int rank = RankOf(playerId);
    if (rank == 0) return;
    for (int below = rank; below < _size.Count; ++below) Put(below, At(below + 1));
    _instance.Erase<Rung>(KeyOf(_size.Count--));
    _instance.Erase<Standing>(playerId);
  }

 private:
  static std::string KeyOf(int rank) { return fmt::format("{:08}", rank); }

  void Put(int rank, const std::string& playerId) {
    _instance.Get<Rung>(KeyOf(rank)).PlayerId = playerId;
    _instance.Get<Standing>(playerId).Rank = rank;
  }

  Documents _instance;
  LadderSize& _size;
};

Ladder LadderOf(const Request& request, const Player& player) {
  return {request, player.Instance()};
}

const Rival* FindRival(const Request& request, const std::string& playerId) {
  return request.GetContent().Find("Rivals", &Rival::PlayerId, playerId);
}

Shared<guards::Squad> SquadOfRival(const Rival& rival, const Content& content) {
  const auto squad = SquadOf(Opponent{.SquadName = rival.Name, .Units = rival.Units}, content);
  squad->IsPIBS = false;  // A rival is shown as any commander is.
  return squad;
}

/// How rivals look on a list, by id: each worked out the first time it is asked for and kept, for a top list names many
/// of them, while a list of opponents, the first that most players see, names a few.
class RivalLooks {
 public:
  explicit RivalLooks(const Content& content) : _content(&content) {}

  /// Null for an id that is no rival's.
  [[nodiscard]] const Position* Find(const std::string& playerId) const {
    if (const auto known = _looks.find(playerId); known != _looks.end()) return &known->second;
    const Rival* rival = _content->Find("Rivals", &Rival::PlayerId, playerId);
    if (rival == nullptr) return nullptr;
    const auto squad = SquadOfRival(*rival, *_content);
    return &_looks
                .emplace(playerId, Position{.Name = rival->Name,
                                            .Average = AverageStarsOf(*squad, *_content),
                                            .Pilot = squad->SignatureUnit()->Pilot->IdOrNone(),
                                            .Guard = squad->SignatureUnit()->Guard->IdOrNone(),
                                            .Level = rival->Level})
                .first->second;
  }

 private:
  const Content* _content;
  mutable std::map<std::string, Position, std::less<>> _looks;
};

RivalLooks LooksOfRivals(const Content& content) {
  return RivalLooks(content);
}

Player* FindNeighbour(Request& request, const std::string& playerId) {
  return request.FindPlayer(request.GetPlayer().InstanceId(), playerId);
}

int ReachFrom(int rank) {
  return std::max(LeastReach, rank / ReachDivisor);
}

void ReplyPositions(Request& request, const std::vector<int>& ranks) {
  const Ladder ladder = LadderOf(request, request.GetPlayer());
  std::vector<Position> positions;
  for (const int rank : ranks) {
    positions.push_back(ProfileOf(request, ladder.At(rank)).value());
    positions.back().Rank = rank;
  }
  request.Reply("data", positions);
}

void GetTop(Request& request) {
  ArenaRankOf(request, request.GetPlayer());
  std::vector<int> ranks(
      std::min<std::size_t>(request.Int("entryCount", 1, MostEntries), LadderOf(request, request.GetPlayer()).Size()));
  std::iota(ranks.begin(), ranks.end(), 1);
  ReplyPositions(request, ranks);
}

/// The player, below opponents spread over the reach; near the top, those who follow make up the number.
void GetOpponents(Request& request) {
  const int wanted = request.Int("entryCount", 2, MostEntries);
  const int own = ArenaRankOf(request, request.GetPlayer());
  const int last = LadderOf(request, request.GetPlayer()).Size();

  std::set<int> ranks{own};
  for (int step = 0; step < wanted - 1; ++step) {
    ranks.insert(std::max(1, own - 1 - step * (ReachFrom(own) - 1) / std::max(1, wanted - 2)));
  }
  for (int rank = own + 1; std::ssize(ranks) < wanted && rank <= last; ++rank) ranks.insert(rank);
  ReplyPositions(request, {ranks.begin(), ranks.end()});
}

// The rank that the client names may be stale; the opponent is who counts.
void RequestBattle(Request& request) {
  Player& player = request.GetPlayer();
  const std::string opponentId = request.Text("OPP_PLAYER_ID");
  Require(opponentId != player.Id(), "challengeSelf");
  const int own = ArenaRankOf(request, player);
  const int theirs = LadderOf(request, player).RankOf(opponentId);
  Require(theirs > 0, "invalid-playerID");
  Require(theirs >= own - ReachFrom(own), "opponent-out-of-reach");
  Require(UsesLeftOf(request, player, Counter) > 0, "no-uses-left");
  Reserve(request, {.Kind = std::string(ArenaBattleKind), .Details = {{"opponent", opponentId}}},
          DefendersOf(request, opponentId));
}

void ChargeForBattle(Request& request, const BattleStarting& battle) {
  if (battle.Terms.Kind == ArenaBattleKind) Require(TrySpendUses(request, Counter, 1), "no-uses-left");
}

battle::PlayerSummary SummaryOf(Request& request, const std::string& playerId, int rank) {
  const Position profile = ProfileOf(request, playerId).value();
  return {playerId, profile.Name, profile.Level, rank, profile.Team, profile.Average};
}

void SettleBattle(Request& request, const BattleFought& battle) {
  if (battle.Terms.Kind != ArenaBattleKind) return;
  Player& attacker = battle.Who;
  const std::string defenderId(battle.Terms.Details.at("opponent").as_string());
  Player* defender = FindNeighbour(request, defenderId);
  Ladder ladder = LadderOf(request, attacker);
  const int own = ladder.RankOf(attacker.Id());
  const int theirs = ladder.RankOf(defenderId);

  if (battle.IsWon()) {
    attacker.GrantCurrency("xp", ExperienceForAWin);
    attacker.GrantCurrency("credits", CreditsForAWinPerLevel * attacker.Level());
  }
  if (battle.IsWon() && theirs < own) {
    request.Raise(ArenaRankChanging{attacker, own, theirs});
    if (defender) request.Raise(ArenaRankChanging{*defender, theirs, own});
    ladder.Swap(own, theirs);
  }

  const battle::BattleSummary summary{battle.Record->BattleID,
                                      challenges::LeaderboardHistory::DefaultArena,
                                      battle.IsWon() ? attacker.Id() : defenderId,
                                      request.NowMilliseconds(),
                                      SummaryOf(request, attacker.Id(), own),
                                      SummaryOf(request, defenderId, theirs)};
  KeepInHistory(attacker, summary, *battle.Record);
  if (defender) {
    KeepInHistory(*defender, summary, *battle.Record);
    request.Push(defenderId, backend::PushCodes::PlayerAttacked, ToJson(summary, WholeRecords).as_object());
  }
}

void ForgetRetired(Request& request, const CharacterRetired& retired) {
  const Documents instance = request.Instance(retired.InstanceId);
  if (instance.Find<LadderSize>() != nullptr || instance.Find<WholeLadder>() != nullptr)
    Ladder(request, instance).Remove(retired.PlayerId);
}

void AddRank(Request& request, const CharacterDataWanted& wanted) {
  if (!wanted.Who.IsFeatureOpen(Feature)) return;
  auto& history = wanted.Data.LeaderboardHistory.emplace();
  history[history.DefaultArena].RankChanges.push_back({request.NowMilliseconds(), ArenaRankOf(request, wanted.Who)});
}

}  // namespace

int ArenaRankOf(Request& request, Player& player) {
  Ladder ladder = LadderOf(request, player);
  if (ladder.RankOf(player.Id()) == 0) ladder.Append(player.Id());
  const int rank = ladder.RankOf(player.Id());
  // As a ladder seeds whoever joins it, a newcomer, or a player who has grown since, stands above every computer-run
  // squad just above them that is far weaker, so that a strong commander is not offered the weakest of the ladder. A
  // real player's place changes only in battle: nobody rises past one so. A closer match would take from a climbing
  // player the easy wins that the campaign's pace counts on.
  const int strength = PowerOf(*BattleSquadOf(request, player), request.GetContent());
  int matched = rank;
  while (matched > 1) {
    const std::string above = ladder.At(matched - 1);
    if (FindRival(request, above) == nullptr ||
        PowerOf(*DefendersOf(request, above), request.GetContent()) >= strength * MatchedPowerShare)
      break;
    --matched;
  }
  if (matched == rank) return rank;
  request.Raise(ArenaRankChanging{player, rank, matched});
  for (int step = rank; step > matched; --step) ladder.Swap(step - 1, step);
  return matched;
}

std::string RivalId(int firstRank) {
  return fmt::format("rival-{}", firstRank);
}

std::optional<Position> ProfileOf(Request& request, const std::string& playerId) {
  Position profile{.PlayerId = playerId, .Instance = request.GetPlayer().InstanceId(), .When = request.Now()};
  const RivalLooks& rivals = request.GetContent().Derived("arena rivals", &LooksOfRivals);
  if (const Position* rival = rivals.Find(playerId)) {
    profile.Name = rival->Name;
    profile.Level = rival->Level;
    profile.Average = rival->Average;
    profile.Pilot = rival->Pilot;
    profile.Guard = rival->Guard;
  } else if (const Player* player = FindNeighbour(request, playerId)) {
    const CharacterRecord& record = player->Record();
    profile.Name = record.Name;
    profile.Level = record.Level;
    profile.Average = record.AvgStarRating;
    profile.Pilot = record.PilotId;
    profile.Guard = record.GuardId;
  } else {
    return std::nullopt;
  }
  profile.UserName = profile.Name;
  profile.Team = MembershipOf(request, request.GetPlayer().Instance(), playerId);
  return profile;
}

Shared<guards::Squad> DefendersOf(Request& request, const std::string& playerId) {
  if (const Rival* rival = FindRival(request, playerId)) return SquadOfRival(*rival, request.GetContent());
  return BattleSquadOf(request, OrRefuse(FindNeighbour(request, playerId), "invalid-playerID"));
}

CORVANE_SERVER_AREA("arena", area) {
  area.Event("GET_TOPX", &GetTop, {.Feature = Feature});
  area.Event("GET_OPPONENTS", &GetOpponents, {.Feature = Feature});
  area.Event("REQUEST_BATTLE", &RequestBattle, {.Feature = Feature});
  area.On(&ChargeForBattle);
  area.On(&SettleBattle);
  area.On(&AddRank);
  area.On(&ForgetRetired);
}

}  // namespace corvane::server
