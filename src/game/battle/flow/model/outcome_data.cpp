/*
 * Builds the outcome of a battle from its record, the challenge, an optional reservation and an
 * optional star award. Create has CreateKind choose the concrete type, whose constructor makes
 * both participants, and then fills in the parts common to all kinds. Stars come from the award or
 * the reservation for quests and challenges, and from the winner otherwise. GetBattleSummary later
 * turns the finished outcome into a list entry.
 */
#include "game/battle/flow/model/outcome_data.h"

#include <utility>

#include "core/enum_names.h"
#include "core/text.h"
#include "game/guards/model/squad.h"
#include "game/items/model/drop_counter.h"

namespace corvane::battle {

namespace {

using items::EResetDropCounterTable;
using Award = Shared<quests::IStarsAwarded>;

// Without an award the stars from before the battle are kept: PreviousStars of 2 gives 2, and none
// recorded gives 0.
int StarsOf(const Award& award, const ReservationData& reservation) {
  return award ? award->Stars() : reservation.PreviousStars.value_or(0);
}

Shared<OutcomeData> CreateForQuest(const ReservationData& reservation, const Award& award) {
  const auto outcome = MakeShared<OutcomeDataQuest>();
  const auto opponent = outcome->GetDefender();
  opponent->ChallengeId = reservation.ChallengeId.value_or(0);
  opponent->QuestId = reservation.QuestId.value_or(0);
  opponent->QuestLineId = reservation.QuestLineId.value_or(0);
  // As yields an empty pointer for an award of another kind, and StarsOf then falls back to the
  // reservation.
  outcome->QuestStarsAwarded = award.As<quests::QuestStarsAwarded>();
  outcome->Stars = StarsOf(outcome->QuestStarsAwarded, reservation);
  outcome->Table = EnumName(EResetDropCounterTable::battle);
  return outcome;
}

// Serves both calendar and daily challenges. The award type to cast to is taken from the Outcome's
// own ChallengeStarsAwarded member, so each kind accepts only its own award.
template <class Outcome>
Shared<OutcomeData> CreateForChallenge(const ReservationData& reservation, const Award& award, std::string table) {
  const auto outcome = MakeShared<Outcome>();
  outcome->GetDefender()->ChallengeId = reservation.ChallengeId.value_or(0);
  outcome->ChallengeStarsAwarded = award.As<typename decltype(Outcome::ChallengeStarsAwarded)::Element>();
  outcome->Stars = StarsOf(outcome->ChallengeStarsAwarded, reservation);
  outcome->Table = std::move(table);
  return outcome;
}

/// Battles without a star award give all stars for the attacker's win.
template <class Outcome>
Shared<OutcomeData> CreateByWin(const BattleData& record, std::string table = {}) {
  const auto outcome = MakeShared<Outcome>();
  // Counted from the attacker's side even when the player defended: an attacker's win gives 3,
  // anything else 0.
  outcome->Stars = record.WinningTeam == BattleData::AttackingTeam ? OutcomeData::MaxStars : 0;
  outcome->Table = std::move(table);
  return outcome;
}

// The order of the tests matters. The tutorial flag overrides whatever the reservation says, and
// the bare ChallengeId test comes after the quest and calendar ones because those reservations use
// that field too. What remains is an arena battle, where the player's id decides the side.
Shared<OutcomeData> CreateKind(const ReservationData& reservation, const ChallengeData& challenge,
                               const BattleData& record, std::string_view playerId, const Award& award) {
  if (challenge.IsTutorial) return CreateByWin<OutcomeDataTutorial>(record);
  if (reservation.IsQuestChallenge.value_or(false)) return CreateForQuest(reservation, award);
  if (reservation.IsCalendarChallenge.value_or(false)) {
    return CreateForChallenge<OutcomeDataCalendarChallenge>(reservation, award, reservation.CalendarChallengeTable);
  }
  if (reservation.ChallengeId) {
    return CreateForChallenge<OutcomeDataChallenge>(reservation, award,
                                                    EnumName(EResetDropCounterTable::dailyChallenge));
  }
  // A blank id counts as the attacker, so only a known, different id gives the defender's outcome,
  // which has no drop table.
  if (IsBlank(playerId) || playerId == challenge.Attacker.PlayerId) {
    return CreateByWin<OutcomeDataArenaAttacker>(record, EnumName(EResetDropCounterTable::arena));
  }
  return CreateByWin<OutcomeDataArenaDefender>(record);
}

// Position and victory are set from outside, while the count comes from the squad in the set-up
// data. An empty squad pointer gives 0.
void FillSide(OutcomeData::Participant& side, const challenges::Position& position, const Shared<guards::Squad>& squad,
              bool won) {
  side.Position = position;
  side.Won = won;
  side.GuardCount = squad ? static_cast<int>(squad->Units.size()) : 0;
}

PlayerSummary Summarise(const challenges::Position& position) {
  return {.PlayerID = position.PlayerId,
          .Name = position.Name,
          .Level = position.Level,
          .RankBefore = position.Rank,
          .Team = position.Team,
          .Average = position.Average};
}

}  // namespace

Shared<OutcomeData> OutcomeData::Create(Shared<ReservationData> reservation,
                                        const Shared<battle::ChallengeData>& challenge,
                                        const Shared<battle::BattleData>& record, std::string_view playerId,
                                        const Award& starsAwarded) {
  if (!reservation) reservation = Share(ReservationData{.ReservationID = record->BattleID});

  const Shared<OutcomeData> outcome = CreateKind(*reservation, *challenge, *record, playerId, starsAwarded);
  outcome->BattleId = record->BattleID;
  outcome->Reservation = reservation;
  outcome->BattleData = record;
  outcome->ChallengeData = challenge;

  const BattleSetUpData& setUp = record->BattleSetUpData;
  // Each side is compared with the winner separately, so a WinningTeam that is neither team leaves
  // both as not won.
  FillSide(*outcome->Challenger, challenge->Attacker, setUp.AttackingSquad,
           record->WinningTeam == battle::BattleData::AttackingTeam);
  FillSide(*outcome->Defender, challenge->Defender, setUp.DefendingSquad,
           record->WinningTeam == battle::BattleData::DefendingTeam);
  return outcome;
}

BattleSummary OutcomeData::GetBattleSummary() const {
  // LbShortCode and CreatedAtTimestamp keep their defaults, as an outcome does not fill them. If
  // the challenger did not win, the defender is named the winner.
  return {.BattleID = BattleId,
          .WinningPlayerID = (ChallengerWon() ? Challenger : Defender)->Position.PlayerId,
          .Attacker = Summarise(Challenger->Position),
          .Defender = Summarise(Defender->Position)};
}

}  // namespace corvane::battle
