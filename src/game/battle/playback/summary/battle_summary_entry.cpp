/*
 * Fills one row of the battle list from a battle's record, seen from the signed-in player's side.
 * OnCreate keeps the popup and the record, then sets everything that depends on the two sides, the
 * winner and the ranks. OnEnable starts the age counter from the kept record's timestamp. Replay
 * passes the battle's id back to the popup, which holds the list and runs the replay.
 */
#include "game/battle/playback/summary/battle_summary_entry.h"

#include "core/clock.h"
#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/app/model/date_time_helper.h"
#include "game/backend/account/i_character_controller.h"
#include "game/battle/playback/summary/battle_summary_popup.h"
#include "game/ui/label_timer.h"

namespace corvane::battle {

CORVANE_COMPONENT(BattleSummaryEntry);

void BattleSummaryEntry::Describe(Fields<BattleSummaryEntry>& f) {
  using Self = BattleSummaryEntry;
  f("victoryLabel", &Self::_victoryLabel).Required();
  f("defeatLabel", &Self::_defeatLabel).Required();
  f("timeAgo", &Self::_timeAgo).Required();
  f("attackStance", &Self::_attackStance).Required();
  f("defendingStance", &Self::_defendingStance).Required();
  f("winColor", &Self::_winColor);
  f("lossColor", &Self::_lossColor);
  f("rankDifference", &Self::_rankDifference).Required();
  f("newRank", &Self::_newRank).Required();
  f("rankGain", &Self::_rankGain).Required();
  f("rankNeutral", &Self::_rankNeutral).Required();
  f("rankLoss", &Self::_rankLoss).Required();
  f("attackerName", &Self::_attackerName).Required();
  f("attackerLevel", &Self::_attackerLevel).Required();
  // Not required, so Fill tests the team label before it writes to it.
  f("attackerTeam", &Self::_attackerTeam);
  f("attackerBackgrounds", &Self::_attackerBackgrounds);
  f("defenderName", &Self::_defenderName).Required();
  f("defenderLevel", &Self::_defenderLevel).Required();
  f("defenderTeam", &Self::_defenderTeam);
  f("defenderBackgrounds", &Self::_defenderBackgrounds);
  f("playerMaterial", &Self::_playerMaterial);
  f("enemyMaterial", &Self::_enemyMaterial);
  f.Operation("Replay", &Self::Replay);
  f.Operation("Revenge", [](Self&) {});
  f.Operation("Share", [](Self&) {});
}

void BattleSummaryEntry::OnCreate(Ref<BattleSummaryPopup> popup, BattleSummary summary) {
  _parent = std::move(popup);
  _summary = std::move(summary);

  const std::string id = _character->Id();
  // Win and role are separate questions: a player who defended and won sees the victory label
  // together with the defending stance.
  const bool playerWon = id == _summary.WinningPlayerID;
  const bool playerIsAttacker = id == _summary.Attacker.PlayerID;
  _victoryLabel->SetActive(playerWon);
  _defeatLabel->SetActive(!playerWon);
  _attackStance->Node().SetActive(playerIsAttacker);
  _defendingStance->Node().SetActive(!playerIsAttacker);
  // Both stances take the colour of the result, though only the one for the player's role is
  // visible.
  for (const auto& stance : {_attackStance, _defendingStance}) stance->SetColor(playerWon ? _winColor : _lossColor);

  Fill({_attackerName, _attackerLevel, _attackerTeam, _attackerBackgrounds}, _summary.Attacker);
  Fill({_defenderName, _defenderLevel, _defenderTeam, _defenderBackgrounds}, _summary.Defender);

  const RankOutcome rank = RankOutcomeOf(_summary, id);
  // The three markers compare against one Kind, so exactly one of them is shown.
  _rankGain->SetActive(rank.Marker == RankOutcome::Kind::Gain);
  _rankNeutral->SetActive(rank.Marker == RankOutcome::Kind::Neutral);
  _rankLoss->SetActive(rank.Marker == RankOutcome::Kind::Loss);
  _rankDifference->SetText(std::to_string(rank.Difference));
  _newRank->SetText(std::to_string(rank.NewRank));
}

// Serves both halves of the row; only the labels and backgrounds in `side` differ between the two
// calls.
void BattleSummaryEntry::Fill(const Side& side, const PlayerSummary& player) const {
  side.Name->SetText(engine::Verbatim(player.NameWithoutNumber()));
  side.Level->SetText(std::to_string(player.Level));
  if (side.Team) side.Team->SetText(player.Team ? engine::Verbatim(player.Team->Tag()) : "");
  // The background colour follows the person and not the role: when the player defended, the
  // defender's half gets _playerMaterial and the attacker's half _enemyMaterial.
  const bool isPlayer = player.PlayerID == _character->Id();
  for (const auto& background : side.Backgrounds) {
    if (background) background->SetColor(isPlayer ? _playerMaterial : _enemyMaterial);
  }
}

void BattleSummaryEntry::OnEnable() {
  // A battle stamped in the future, by a skewed clock, happened just now.
  const Instant now = Time::Now();
  // The timer counts in the clock's own time, so the stamp is taken as it was written, in UTC.
  const Instant created = app::DateTimeHelper::ToDateTime(_summary.CreatedAtTimestamp, false);
  // With the clock at 12:00:00, a battle stamped 12:00:05 counts up from 12:00:00, so the age
  // starts at zero and not below it.
  _timeAgo->Timer().SetTimerCountUp(created > now ? now : created);
}

void BattleSummaryEntry::Replay() {
  if (_parent) _parent->Replay(_summary.BattleID);
}

}  // namespace corvane::battle
