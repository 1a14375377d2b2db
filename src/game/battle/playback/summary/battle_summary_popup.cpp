/*
 * Fetches the player's past battles, builds a row for each when the panel is shown, and starts
 * replays. FetchSummaries stores the list in _summary, which Show and Replay read, so both do
 * nothing until a first answer has come. A replay resets the header's back steps, loads a battle
 * scene and then the battle; OnReplayFailed takes these steps back.
 */
#include "game/battle/playback/summary/battle_summary_popup.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "game/app/i_view_controller.h"
#include "game/backend/modules/i_battle_module.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/battle/playback/summary/battle_summary_entry.h"
#include "game/ui/header/header_signals.h"

namespace corvane::battle {
namespace {

constexpr int BattleScenes = 2;

}  // namespace

// A smaller rank is the better one, and ranks trade places only when the attacker beats a
// better-ranked defender. If an attacker at 50 beats a defender at 40, the attacker sees Gain, 10
// and new rank 40, and the defender sees Loss, -10 and new rank 50.
RankOutcome RankOutcomeOf(const BattleSummary& battle, const std::string& playerId) {
  const bool playerWon = playerId == battle.WinningPlayerID;
  const bool playerIsAttacker = playerId == battle.Attacker.PlayerID;
  const bool attackerWon = battle.Attacker.PlayerID == battle.WinningPlayerID;
  const PlayerSummary& winner = attackerWon ? battle.Attacker : battle.Defender;
  const PlayerSummary& loser = attackerWon ? battle.Defender : battle.Attacker;

  if (playerWon && playerIsAttacker && loser.RankBefore < winner.RankBefore)
    return {RankOutcome::Kind::Gain, winner.RankBefore - loser.RankBefore, loser.RankBefore};
  // The player keeps the old rank after a defence won, an attack lost, or a defeat by someone
  // ranked better already: an attacker at 30 who beats a defender at 45 changes neither rank.
  if (playerWon || playerIsAttacker || loser.RankBefore >= winner.RankBefore)
    return {RankOutcome::Kind::Neutral, 0, playerWon ? winner.RankBefore : loser.RankBefore};
  return {RankOutcome::Kind::Loss, loser.RankBefore - winner.RankBefore, winner.RankBefore};
}

CORVANE_COMPONENT(BattleSummaryPopup);

void BattleSummaryPopup::Describe(Fields<BattleSummaryPopup>& f) {
  using Self = BattleSummaryPopup;
  f("holder", &Self::_holder).Required();
  f("headerObject", &Self::_headerObject);
  f("emptyState", &Self::_emptyState);
  f("button", &Self::_button);
  f.Operation("Show", &Self::Show);
  f.Operation("Close", &Self::Close);
  f.Operation("Backstep", &Self::Backstep);
}

void BattleSummaryPopup::Construct() {
  GetSummaries();
}

void BattleSummaryPopup::GetSummaries() {
  if (!_gettingSummaries) FetchSummaries().Forget();
}

Async<> BattleSummaryPopup::FetchSummaries() {
  _gettingSummaries = true;
  const auto answer = co_await _battles->GetBattleSummaryList();
  // Cleared before the answer is looked at, so an answer without data still lets the next fetch
  // start. The former list and the button's state then remain.
  _gettingSummaries = false;
  if (!answer.Data) co_return;
  if (_button) _button->SetInteractable(!answer.Data->BattleSummaryList.empty());
  _summary = answer.Data->BattleSummaryList;
}

void BattleSummaryPopup::Show() {
  if (!_summary) return;
  // Takes away the header object along with the old rows, which is why the header is made anew on
  // each showing.
  _holder->DestroyChildren();
  if (_headerObject) _header = engine::Instantiate(_headerObject, _holder);
  for (const BattleSummary& summary : *_summary) _logFactory->Create(_holder, Ref(this), summary);
  if (_emptyState) _emptyState->SetActive(_summary->empty());
  Node().SetActive(true);
  _bus->Fire(ui::HeaderBackstepSignal{"Interface/Lounge/Replay", {this, [] {}}});
}

void BattleSummaryPopup::Close() {
  Node().SetActive(false);
}

void BattleSummaryPopup::Backstep() {
  _bus->Fire(ui::HeaderBackstepClickSignal{false});
}

void BattleSummaryPopup::Replay(const std::string& battleId) {
  if (!_summary) return;
  const auto found = std::ranges::find(*_summary, battleId, &BattleSummary::BattleID);
  if (found == _summary->end()) return;
  // The replay takes a step of its own, as a fought battle takes the formation's, so that its outcome has a way back.
  _bus->Fire(ui::HeaderBackstepResetSignal{});
  _bus->Fire(ui::HeaderBackstepSignal{"Interface/Lounge/Replay", [] {}});
  // The lambda carries its own copy of the summary, because `found` points into _summary, which a
  // fetch may replace while the scene loads.
  _views->LoadBattleScene(_random.Range(1, BattleScenes + 1),
                          {this, [this, summary = *found] {
                             _battleController->LoadBattle(summary, {this, &BattleSummaryPopup::OnReplayFailed});
                           }});
}

void BattleSummaryPopup::OnReplayFailed() {
  // Back to the arena as it was before the replay reset the header.
  _views->UnloadBattleScene();
  Close();
  // The reset drops the replay's step before the arena's own is put back.
  _bus->Fire(ui::HeaderBackstepResetSignal{});
  _bus->Fire(ui::HeaderBackstepSignal{"Common/Arena", {this, [this] { Close(); }}});
}

}  // namespace corvane::battle
