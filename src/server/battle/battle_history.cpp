/*
 * Stores whole battle records per player in the instance, and keeps in the player's state the
 * latest id and a short list of summaries that point to them. Both ways of keeping a battle write
 * the record first, then update their reference, then erase the record that was displaced. Since a
 * battle can be the latest and listed at once, a record goes only when neither refers to it any
 * more.
 */
#include "server/battle/battle_history.h"

#include <algorithm>

#include "core/fields.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

constexpr std::size_t HistoryLength = 20;

/// Each player has a copy of their own, so nobody can ask for a battle that they took no part in.
struct StoredBattle {
  static constexpr std::string_view Kind = "StoredBattle";
  static void Describe(Fields<StoredBattle>& f) { f("record", &StoredBattle::Record); }

  Json Record;
};

struct BattleHistory {
  static constexpr std::string_view Kind = "BattleHistory";
  static void Describe(Fields<BattleHistory>& f) {
    f("latest", &BattleHistory::LatestId);
    f("summaries", &BattleHistory::Summaries);
  }

  bool Lists(const std::string& battleId) const {
    return std::ranges::find(Summaries, battleId, &battle::BattleSummary::BattleID) != Summaries.end();
  }

  std::string LatestId;
  /// The newest first.
  std::vector<battle::BattleSummary> Summaries;
};

std::string KeyOf(const Player& player, const std::string& battleId) {
  return player.Id() + "/" + battleId;
}

void Store(Player& player, const battle::BattleData& record) {
  player.Instance().Get<StoredBattle>(KeyOf(player, record.BattleID)).Record = ToJson(record, WholeRecords);
}

void ForgetUnlessWanted(Player& player, const std::string& battleId) {
  const auto& history = player.State<BattleHistory>();
  if (battleId != history.LatestId && !history.Lists(battleId))
    player.Instance().Erase<StoredBattle>(KeyOf(player, battleId));
}

void GetBattle(Request& request) {
  const Player& player = request.GetPlayer();
  // The key contains the sender's own id, so the id of someone else's battle finds nothing and is
  // refused.
  const auto* stored = player.Instance().Find<StoredBattle>(KeyOf(player, request.Text("BATTLE_ID")));
  request.Reply("battle", OrRefuse(stored, "invalid-battleId").Record);
}

void GetSummaries(Request& request) {
  request.Reply("battleSummaryList", request.GetPlayer().State<BattleHistory>().Summaries);
}

}  // namespace

void KeepAsLatest(Player& player, const battle::BattleData& record) {
  Store(player, record);
  // The exchange runs before the call, so `LatestId` is already the new id when the old one is
  // judged. When B follows A, A is erased unless the list still holds it.
  ForgetUnlessWanted(player, std::exchange(player.State<BattleHistory>().LatestId, record.BattleID));
}

void KeepInHistory(Player& player, const battle::BattleSummary& summary, const battle::BattleData& record) {
  Store(player, record);
  auto& summaries = player.State<BattleHistory>().Summaries;
  summaries.insert(summaries.begin(), summary);
  if (summaries.size() <= HistoryLength) return;

  // Copied because pop_back destroys the summary that holds the id. The summary has to go first,
  // or ForgetUnlessWanted would still find it listed: the 21st battle pushes out the oldest and,
  // unless it is the latest, its record.
  const std::string oldest = summaries.back().BattleID;
  summaries.pop_back();
  ForgetUnlessWanted(player, oldest);
}

CORVANE_SERVER_AREA("battle", area) {
  area.Event("GET_BATTLE", &GetBattle);
  area.Event("GET_BATTLE_SUMMARY_LIST", &GetSummaries);
}

}  // namespace corvane::server
