// The commands that stage a battle and hold its replay to its record.
#include <set>

#include <fmt/ranges.h>

#include "core/codec.h"
#include "core/container.h"
#include "core/time.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/flow/model/action_sequence.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/battle/playback/screen/unit_status_card.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

using namespace battle;

// The longest that `watch` waits for a replay. It also stands in for the picture delay when
// `picturing` is not given, so a turn would have to last as long as the whole wait to be pictured.
constexpr double LongestBattle = 900;

/// What the replays of this journey have shown.
std::set<std::string> seen;

/// Compares the guards and their cards with the resolver's account at the end of every round.
class Referee final : public Object {
 public:
  explicit Referee(Shared<BattleData> record) : _record(std::move(record)) {}

  // A round's record lists the units as they enter it, so the state after one round is read from
  // the next, and after the last from the operation's data. With three rounds, round 0 is held to
  // Rounds[1], round 1 to Rounds[2] and round 2 to the squad details.
  void OnRoundCompleted(int round) {
    const auto& end = _record->OperationData.value().SquadDetails;
    const Round* next = round + 1 < std::ssize(_record->Rounds) ? &_record->Rounds[round + 1] : nullptr;
    for (const UnitInfo& unit : next ? next->AttackerUnitsInfo : end.Attacker.UnitDetails) Compare(round, unit);
    for (const UnitInfo& unit : next ? next->DefenderUnitsInfo : end.Defender.UnitDetails) Compare(round, unit);
    // Set after the comparisons, so the last round's faults are already noted when the end is
    // seen.
    SawTheEnd = next == nullptr;
  }

  std::string Faults;
  bool SawTheEnd = false;

 private:
  void Compare(int round, const UnitInfo& unit) {
    const auto guard = FindService<IBattleResourceHandler>()->GetGuardObject(unit.TeamIndex, unit.UnitIndex);
    // Faults are gathered here, inside the playback's event, and thrown later by the polling in
    // Watch, so one failure lists every difference found by then. Flags and counts alike are
    // compared as exact doubles.
    const auto check = [&](std::string_view what, double shown, double recorded) {
      if (shown == recorded) return;
      Faults += fmt::format("\n  round {}, team {}, unit {} ({}): {} is {}, not {}", round, unit.TeamIndex,
                            unit.UnitIndex, guard->GuardId, what, shown, recorded);
    };
    const bool isAlive = unit.Stats.Health > 0;
    check("life", !guard->IsDead(), isAlive);
    check("health", guard->Health, unit.Stats.Health);
    check("charge", guard->Kelmar, unit.Stats.Kelmar);
    // The card of a dead unit is not looked at; only its life, health and charge are compared.
    if (!isAlive) return;
    const Ref<UnitStatusCard> card = guard->CurrentIndicator.As<UnitStatusCard>();
    check("the card's health", card->Health(), unit.Stats.Health);
    check("the card's charge", card->Kelmar(), unit.Stats.Kelmar);
  }

  Shared<BattleData> _record;
};

/// Notes what the turn shows. Gives the name of its special attack, such as "guard_heron-2", if that is a new one.
std::string NoteTurn(const ActionSequence& turn) {
  std::string special;
  for (const Action& step : turn.Actions) {
    const ActionIDs id = step.Data.Id;
    if (ActionIdHelper::IsDodge(id)) seen.insert("dodge");
    if (ActionIdHelper::IsDamageSinkApplied(id)) seen.insert("diverted damage");
    if (ActionIdHelper::IsApplyState(id) && step.Data.StateDetails) seen.insert(step.Data.StateDetails->StateName);
  }
  // Standard attacks give no name, so they are neither noted as special nor pictured.
  if (const auto attack = turn.GetAttackAction(); attack && !ActionIdHelper::IsStandardAttack(attack->Data.Id)) {
    const auto guard = FindService<IBattleResourceHandler>()->GetGuardObject(attack->TeamIndex, attack->UnitIndex);
    // Levels count from zero in the id and from one in the name: level 1 of guard_heron gives
    // "guard_heron-2". ExpectSeen counts special attacks by that hyphen.
    special = fmt::format("{}-{}", guard->GuardId, ActionIdHelper::SpecialAttackLevel(attack->Data.Id) + 1);
  }
  // The insertion succeeds only the first time, so a repeated attack gives an empty name until
  // `seen` is cleared.
  return !special.empty() && seen.insert(special).second ? special : "";
}

void Stage(Journey& journey, Line& line) {
  // Braces evaluate from left to right, so the words are taken from the line in the order of the
  // usage text.
  const JsonObject answer = journey.RunOperation(
      "stage-battle", {{"attackers", line.Word()}, {"defenders", line.Word()}, {"seed", int(line.Number())}});
  const Ref<IBattleController> battles = FindService<IBattleController>();
  const auto response = Share(FromJson<GetBattleResponse>(answer));
  if (line.Accept("unplacing")) {
    // Empties the places of one attacker, counted from zero; an index beyond the squad throws. The
    // change exists only in this response, so it goes straight to the controller, whereas loading
    // by id would pass nothing but the id.
    response->Battle->BattleSetUpData.AttackingSquad->Units.at(static_cast<std::size_t>(line.Number()))->Locations = {};
    battles->OnGetBattleResponseReceived(response);
  } else {
    battles->LoadBattleByReservationId(response->Battle->BattleID);
  }
  // Returns only once the replay runs, so that a following `watch` does not start before it.
  journey.WaitUntilSolved(
      [] { return FindService<IBattlePlaybackController>()->HasStarted() ? "" : "no replay runs"; });
}

void Watch(Journey& journey, Line& line) {
  const double pictureAfter = line.Accept("picturing") ? line.Number() : LongestBattle;
  const Ref<IBattlePlaybackController> playback = FindService<IBattlePlaybackController>();
  // The referee keeps the battle data of this moment, so the battle must be staged before.
  const auto referee = MakeOwned<Referee>(FindService<IBattleController>()->BattleData());
  playback->OnRoundCompleted += {&*referee, &Referee::OnRoundCompleted};

  // No count of turns is -1, so the first poll notes the turn that is already showing.
  int turn = -1;
  double turnStart = 0;
  std::string picture;
  const auto progress = [&] {
    if (!referee->Faults.empty()) throw JourneyFailure("The replay differs from its record:" + referee->Faults);
    // The exchange stores the new count and hands back the old one, so the block runs once for
    // each change seen.
    if (std::exchange(turn, playback->TurnsPlayed()) != playback->TurnsPlayed()) {
      picture = NoteTurn(playback->CurrentActions());
      turnStart = Time::Elapsed();
    }
    // Emptying the name limits a special attack to one picture. A turn that ends before the delay
    // is not pictured, as the next turn overwrites the name: with `picturing 2`, a turn of 1.5
    // seconds leaves none.
    if (!picture.empty() && Time::Elapsed() - turnStart >= pictureAfter)
      journey.TakePicture(std::exchange(picture, {}));
    // Both are needed: the last round has been compared, and the playback has stopped.
    return referee->SawTheEnd && !playback->HasStarted() ? "" : "the replay has not ended";
  };
  journey.WaitUntilSolved(progress, LongestBattle);
}

void ExpectSeen(Journey&, Line& line) {
  const auto wanted = static_cast<std::ptrdiff_t>(line.Number());
  const auto specials = std::ranges::count_if(seen, [](const std::string& name) { return name.contains('-'); });
  // The number is a minimum: with 3 wanted and 1 seen, " 2 special attacks" is reported missing,
  // while 4 seen would pass.
  std::string missing = specials < wanted ? fmt::format(" {} special attacks", wanted - specials) : "";
  while (!line.AtEnd()) {
    if (const std::string name = line.Text(); !seen.contains(name)) missing += " " + name;
  }
  if (!missing.empty()) throw JourneyFailure(fmt::format("Not seen:{}. Seen: {}", missing, fmt::join(seen, ", ")));
  // The next `seen` judges only what is shown from here on. A failure throws before this and
  // leaves the set as it was.
  seen.clear();
}

const bool registered = Register({
    Command{"stage", "stage ATTACKERS DEFENDERS SEED [unplacing UNIT]", &Stage},
    Command{"watch", "watch [picturing SECONDS]", &Watch},
    Command{"seen", "seen SPECIALS [\"what else\"...]", &ExpectSeen},
});

}  // namespace
}  // namespace corvane::play
