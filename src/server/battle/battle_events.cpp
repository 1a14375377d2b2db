/*
 * Runs a battle from offer to result in two requests: the first reserves it with its defenders
 * fixed, the second brings the attackers, fights it and answers. The one open reservation in the
 * player's state carries terms and defenders between them, so a new offer replaces the old one.
 * Other areas steer the flow through events: a challenge has to be claimed before it is reserved
 * or won automatically, a hook can refuse just before the fight, and results are announced after
 * the drops. Automatic wins skip both reservation and fight but end in the same announcement.
 */
#include "core/fields.h"
#include "game/battle/flow/model/reservation_data.h"
#include "game/items/model/group_counter_details.h"
#include "server/battle/battle_history.h"
#include "server/battle/battles.h"
#include "server/battle/resolver.h"
#include "server/frame/content.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"
#include "server/items/drop_counters.h"
#include "server/items/loot.h"
#include "server/items/squads.h"

namespace corvane::server {
namespace {

constexpr std::chrono::minutes ReservationTime(10);
constexpr int AutoWinStars = 3;
constexpr std::string_view SparringKind = "sparring";

/// A character's one open reservation. The defenders are fixed when it is made.
struct OpenReservation {
  static constexpr std::string_view Kind = "OpenReservation";
  static void Describe(Fields<OpenReservation>& f) {
    f("id", &OpenReservation::Id);
    f("expireAt", &OpenReservation::ExpireAt);
    f("terms", &OpenReservation::Terms);
    f("defenders", &OpenReservation::Defenders);
  }

  std::string Id;
  // Unix time in milliseconds, the unit that NamedReservation compares with. The reservation still
  // holds at this very millisecond.
  std::int64_t ExpireAt = 0;
  BattleTerms Terms;
  Shared<guards::Squad> Defenders;
};

// Gives a reference into the player's state, so ConfirmBattle can empty it through the result. A
// default reservation has no defenders; checking that first refuses a player who has nothing
// reserved before anyone dereferences the squad.
OpenReservation& NamedReservation(Request& request) {
  auto& reservation = request.GetPlayer().State<OpenReservation>();
  Require(reservation.Defenders && reservation.Id == request.Text("BATTLE_RESERVATION_ID"), "invalid-reservation");
  Require(request.NowMilliseconds() <= reservation.ExpireAt, "reservation-expired");
  return reservation;
}

// The hooks receive `terms` by reference, so what the claiming area writes comes back here, and a
// `Kind` that is still empty means that no area claimed the request. Ids start at 1 because 0
// stands for a battle without a challenge.
BattleTerms ClaimChallenge(Request& request, bool isAutoWin) {
  BattleTerms terms{.ChallengeId = request.Int("challengeID", 1)};
  request.Raise(ChallengeWanted{request.GetPlayer(), isAutoWin, terms});
  Require(!terms.Kind.empty(), Errors::InvalidData);
  return terms;
}

/// False when the challenge has no drops, or its counter no uses for that many wins.
bool TryGrantDrops(Request& request, int challengeId, int wins) {
  const auto table = FindDropTableOfChallenge(request.GetContent(), challengeId);
  if (!table) return false;
  // The uses for all wins are spent in one go and before any roll: 3 wins at a cost of 2 ask for 6
  // uses, and if that fails nothing is granted. A table without a counter name is not limited.
  if (!table->GroupCounterName.empty() &&
      !TrySpendUses(request, table->GroupCounterName, table->GroupCounterCost * wins))
    return false;

  for (int i = 0; i < wins; ++i) request.GetPlayer().Grant(RollDrops(*table, request.GetRandom()));
  return true;
}

void AcceptChallenge(Request& request) {
  const BattleTerms terms = ClaimChallenge(request, false);
  Reserve(request, terms, SquadOfChallenge(terms.ChallengeId, request.GetContent()));
}

/// How many automatic wins one request may ask for.
int MostAutoWins(const Content& content, int challengeId) {
  // The limit comes from the counter that the drop table names; without a table or a counter it is
  // 1.
  const auto table = FindDropTableOfChallenge(content, challengeId);
  if (!table) return 1;
  const auto* counter =
      content.Find("GroupCounterDetails", &items::GroupCounterDetails::GroupCounterName, table->GroupCounterName);
  return counter ? counter->AutowinMaximum : 1;
}

void AutoWin(Request& request) {
  const BattleTerms terms = ClaimChallenge(request, true);
  const int wins = request.Int("amount", 1, MostAutoWins(request.GetContent(), terms.ChallengeId));
  // Drops come before the events, so a request that lacks the uses is refused before any hook
  // counts a win. An amount of 4 then raises BattleFought four times, each with a null record that
  // hooks have to allow for.
  Require(TryGrantDrops(request, terms.ChallengeId, wins), "no-uses-left");
  for (int i = 0; i < wins; ++i) request.Raise(BattleFought{request.GetPlayer(), terms, AutoWinStars, nullptr});
}

void GetOpponentSquad(Request& request) {
  // Only reads the reservation, which stays open for ConfirmBattle.
  const guards::Squad& squad = *NamedReservation(request).Defenders;
  request.Reply("defensive-squad", guards::Squad::Battle{.Units = squad.Units,
                                                         .SignatureUnitIndex = squad.SignatureUnitIndex,
                                                         .IsPIBS = squad.IsPIBS,
                                                         .SquadName = squad.Name});
}

// Cancelling what has lapsed or was replaced is no error: the player is rid of it either way.
void CancelReservation(Request& request) {
  auto& reservation = request.GetPlayer().State<OpenReservation>();
  if (reservation.Id == request.Text("BATTLE_RESERVATION_ID")) reservation = {};
}

void ConfirmBattle(Request& request) {
  Player& player = request.GetPlayer();
  const Content& content = request.GetContent();
  // Moving the reservation out leaves a default one behind, so confirming the same id again is
  // refused. The local copy keeps the terms and defenders alive for the hooks and replies below.
  const OpenReservation reservation = std::exchange(NamedReservation(request), {});
  const Shared<guards::Squad> attackers = BattleSquadOf(request, player);
  Require(!attackers->Units.empty(), "no-units-placed");
  // Hooks get their say before a seed is drawn, so a refused battle has no outcome yet.
  request.Raise(BattleStarting{player, reservation.Terms, *attackers});

  battle::BattleData record = Fight(*attackers, *reservation.Defenders, request.GetRandom().Next(), content);
  // The id has to be set before KeepAsLatest, which builds the storage key from it.
  record.BattleID = request.NewId();
  record.CreatedAt = request.NowMilliseconds();
  KeepAsLatest(player, record);

  const int stars = StarsOf(record);
  // The result is ignored on purpose: a win whose counter has run out still counts and is still
  // announced, only without drops.
  if (stars > 0 && reservation.Terms.ChallengeId != 0) TryGrantDrops(request, reservation.Terms.ChallengeId, 1);
  // `record` is a local, so a hook may use the pointer during the call but must copy whatever it
  // wants to keep.
  request.Raise(BattleFought{player, reservation.Terms, stars, &record});

  request.Reply("battleId", record.BattleID);
  request.Reply("winningTeam", record.WinningTeam);
  request.Reply("maxRoundsReached", record.MaxRoundsReached);
  request.Reply("attackerAverage", AverageStarsOf(*attackers, content));
  request.Reply("defenderAverage", AverageStarsOf(*reservation.Defenders, content));
  if (request.Flag("returnJSON")) request.Reply("battleJSON", record);
}

const Opponent& NamedOpponent(const Request& request, std::string_view attribute) {
  return OrRefuse(request.GetContent().Find(Opponent::Collection, &Opponent::Name, request.Text(attribute)),
                  Errors::InvalidData);
}

void ReserveSparring(Request& request) {
  const Opponent& opponent = NamedOpponent(request, "opponent");
  // The opponent's challenge id goes into the terms, so a won sparring battle also rolls that
  // challenge's drops when the id is not 0.
  Reserve(request, {std::string(SparringKind), opponent.ChallengeID}, SquadOf(opponent, request.GetContent()));
}

void AwardSparringStars(Request& request, const BattleFought& battle) {
  // This hook hears of every BattleFought, including those of other areas. A lost sparring battle
  // is answered too, with 0 stars.
  if (battle.Terms.Kind != SparringKind) return;
  request.Reply("challengeStarsAwarded",
                JsonObject{{"stars", battle.Stars}, {"challengeID", battle.Terms.ChallengeId}});
}

// Fights two named opponents against each other with the seed from the request, so the same pair
// and seed replay the same battle as long as the content is unchanged. It needs no reservation,
// grants no drops and raises no event, but it does replace the sender's latest battle.
void StageBattle(Request& request) {
  const Content& content = request.GetContent();
  battle::BattleData record =
      Fight(*SquadOf(NamedOpponent(request, "attackers"), content),
            *SquadOf(NamedOpponent(request, "defenders"), content), request.Int("seed", 0), content);
  record.BattleID = request.NewId();
  KeepAsLatest(request.GetPlayer(), record);
  request.Reply("battle", record);
}

}  // namespace

void BattleTerms::Describe(Fields<BattleTerms>& f) {
  f("kind", &BattleTerms::Kind);
  f("challengeID", &BattleTerms::ChallengeId);
  f("details", &BattleTerms::Details);
}

void Reserve(Request& request, BattleTerms terms, Shared<guards::Squad> defenders) {
  // Checked before the state is touched, so an empty squad does not cost the player an earlier
  // reservation. ResolveBattle would throw for an empty side.
  Require(!defenders->Units.empty(), "opponent-has-no-squad");
  auto& reservation = request.GetPlayer().State<OpenReservation>();
  // Ten minutes are 600,000 ms: a reservation made at 1,000,000 expires at 1,600,000.
  reservation = {request.NewId(), ToUnixMilliseconds(request.Now() + ReservationTime), std::move(terms),
                 std::move(defenders)};
  request.Reply("reservationData",
                battle::ReservationData{.ReservationID = reservation.Id, .ExpireAt = reservation.ExpireAt});
}

CORVANE_SERVER_AREA("battle", area) {
  area.Event("ACCEPT_CHALLENGE", &AcceptChallenge);
  area.Event("AUTO_WIN", &AutoWin);
  area.Event("GET_OPPONENT_BATTLE_SQUAD", &GetOpponentSquad);
  area.Event("CANCEL_BATTLE_RESERVATION", &CancelReservation);
  area.Event("CONFIRM_BATTLE_START", &ConfirmBattle);
  area.Operation("reserve", &ReserveSparring);
  area.Operation("stage-battle", &StageBattle);
  area.On(&AwardSparringStars);
}

}  // namespace corvane::server
