/*
 * Finds what follows the last challenge and opens it, for the player through GoOn and for the
 * automated run through InitiateChallengeContinous. Both use OpenChallengeAfter and OpenChallenge,
 * which join the line and unlock the quest where needed and return a Challenge ready to be
 * accepted. GoOn then passes it to Accept, which leads to the formation view, and may step up to a
 * harder difficulty. The automated run has the backend fight the battle at once and stays within
 * one difficulty.
 */
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "game/app/view_signals.h"
#include "game/backend/modules/i_battle_module.h"
#include "game/quests/i_backend_quest_module.h"
#include "game/quests/service/quest_service.h"

namespace corvane::quests {
namespace {

constexpr double AutomatedPauseSeconds = 1;
constexpr int PlayerTeam = 0;

// Does not check the upper end. GoOn rules out Hard before calling it.
Difficulty Harder(Difficulty difficulty) {
  return static_cast<Difficulty>(std::to_underlying(difficulty) + 1);
}

template <class Record>
Shared<Record> After(const std::vector<Shared<Record>>& records, int id) {
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return record->Id == id; });
  // The distance to the end is 0 for an unknown id and 1 for the last record, and both give null.
  // With ids 4, 7, 9, asking for 7 gives a distance of 2 and so returns 9.
  return records.end() - found > 1 ? found[1] : nullptr;
}

}  // namespace

Shared<QuestData> QuestService::QuestAfter(const Challenge& challenge) const {
  return After(GetQuestsOfQuestLine(challenge.QuestLineId), challenge.QuestId);
}

Shared<QuestLineData> QuestService::LineAfter(int questLineId) const {
  return After(QuestLines(), questLineId);
}

bool QuestService::HasNextQuest() {
  if (!IsLoaded() || !_previous) return false;
  // Below Hard the answer is true even after the last line, since GoOn would then try the next
  // difficulty.
  return _diff != Difficulty::Hard || QuestAfter(*_previous) || LineAfter(_previous->QuestLineId);
}

bool QuestService::IsPreviousQuestIncomplete() {
  const auto quest = _previous ? QuestOf(_previous->QuestLineId, _previous->QuestId) : nullptr;
  // Without a previous challenge, or when its quest is not held, the answer is true.
  return !quest || !quest->IsComplete;
}

bool QuestService::IsNextQuestIncomplete() {
  if (!IsLoaded() || !_previous) return true;
  if (const auto quest = QuestAfter(*_previous)) {
    // In a line that has ended, the next quest counts as complete whatever its own flag says.
    return LineOf(_previous->QuestLineId)->State() != QuestLineState::Ended && !quest->IsComplete;
  }

  auto line = LineAfter(_previous->QuestLineId);
  // Only when this difficulty has no further line does the first line of the harder one stand in.
  if (const Lines harder = LinesOf(Harder(_diff)); !line && !harder.empty()) line = harder.front();
  if (!line) return true;
  // A line that is not active is judged by its state alone: Ended means complete, anything else
  // incomplete. An active one is judged by its first quest.
  if (line->State() != QuestLineState::Active) return line->State() != QuestLineState::Ended;
  return line->QuestCollection.empty() || !line->QuestCollection.begin()->second->IsComplete;
}

Async<> QuestService::GoOn() {
  if (_requestingBattle || !_previous) co_return;
  _requestingBattle = true;
  const ScopeExit ended([this] { _requestingBattle = false; });

  // Copied before the first wait, because Reserve overwrites _previous.
  const Challenge previous = *_previous;
  std::optional<Challenge> next;
  if (QuestAfter(previous) || LineAfter(previous.QuestLineId)) {
    next = co_await OpenChallengeAfter(previous);
  } else if (_diff != Difficulty::Hard) {
    // The switch has to finish first, as QuestLines and OpenChallenge both read the current
    // difficulty.
    co_await ChangeDifficulty(Harder(_diff));
    if (const Lines lines = QuestLines(); !lines.empty()) next = co_await OpenChallenge(lines.front()->Id, {});
  } else {
    _bus.Fire(app::ChangeViewSignal{app::States::Lounge});
    co_return;
  }
  // The outcome has closed by now, and would leave the player on a battlefield without a button.
  if (!next || !co_await Accept(*next)) _bus.Fire(app::ChangeViewSignal{app::States::QuestLines});
}

Async<std::optional<IQuestService::Challenge>> QuestService::OpenChallengeAfter(Challenge previous) {
  // The rest of the same line comes first; only after its last quest does the following line open,
  // at its first quest.
  if (const auto quest = QuestAfter(previous)) return OpenChallenge(previous.QuestLineId, quest->Id);
  if (const auto line = LineAfter(previous.QuestLineId)) return OpenChallenge(line->Id, {});
  return {};
}

Async<std::optional<IQuestService::Challenge>> QuestService::OpenChallenge(int questLineId,
                                                                           std::optional<int> questId) {
  // Builds the tiles anew at each call, because joining and unlocking change the data they are
  // made from.
  const auto lineTile = [&] { return TileWithId(QuestLinesData(), questLineId); };
  if (const QuestLineTileData line = lineTile(); !line.Unlocked) {
    if (!line.ReadyToUnlock) co_return std::nullopt;
    co_await JoinQuestLine(questLineId);
  }
  if (!questId) {
    // A line that was just joined may not have its quests yet, so the lines are fetched again
    // before the first one is picked.
    co_await GetQuestLinesAsync(true);
    const auto quests = GetQuestsOfQuestLine(questLineId);
    if (quests.empty()) co_return std::nullopt;
    questId = quests.front()->Id;
  }

  if (TileWithId(lineTile().Quests, *questId).ReadyToUnlock) co_await UnlockQuest(questLineId, *questId);
  // Read again after the unlock, which replaces the quest in the line. Without a challenge to
  // fight there is nothing to open.
  const auto challenge = TileWithId(lineTile().Quests, *questId).FirstChallenge();
  if (!challenge) co_return std::nullopt;
  co_return Challenge{challenge->Id, questLineId, *questId, challenge->Index, _diff};
}

Async<> QuestService::InitiateChallengeContinous(int questLineId, std::optional<int> questId) {
  // A second call during a run returns here, before the guard below exists, and so leaves the flag
  // of the running one alone.
  if (std::exchange(_testing, true)) co_return;
  const ScopeExit ended([this] { _testing = false; });
  auto challenge = co_await OpenChallenge(questLineId, questId);
  while (challenge && co_await FightUnseen(*challenge)) challenge = co_await OpenChallengeAfter(*challenge);
}

Async<bool> QuestService::FightUnseen(Challenge challenge) {
  co_await Delay(AutomatedPauseSeconds);
  const auto reservation = co_await Reserve(challenge);
  if (!reservation) co_return false;
  const auto fought = co_await _battleModule.ConfirmBattleStart(reservation->ReservationID);
  // The error is tested first, as Data is read only on success. A defeat ends the whole run.
  if (fought.Error || fought.Data->WinningTeam != PlayerTeam) co_return false;

  co_await Delay(AutomatedPauseSeconds);
  // Closes the quest without showing rewards, so that no popup interrupts the run. A quest that is
  // no longer open is left as it is.
  if (const auto quest = QuestOf(challenge.QuestLineId, challenge.QuestId); quest && quest->IsOpen) {
    co_await CloseQuest(_diff, challenge.QuestLineId, challenge.QuestId, false);
  }
  co_return true;
}

}  // namespace corvane::quests
