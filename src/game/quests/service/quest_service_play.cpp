/*
 * Carries a quest through its life on the backend: joining its line, unlocking it, accepting a
 * challenge, winning and closing. Player battles pass through Accept, which reserves the battle,
 * hands the reservation to the battle controller, plays the opening dialogue and then asks for the
 * formation view. After the battle BattleEnded plays the closing dialogue, and CloseQuest collects
 * the quest and updates the held line. Answers are written into the shared records in _lines, from
 * which the tiles are built.
 */
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "game/app/view_signals.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/quests/i_backend_quest_module.h"
#include "game/quests/model/quest_rules.h"
#include "game/quests/service/quest_line_dialogue_manager.h"
#include "game/quests/service/quest_service.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::quests {
namespace {

using tutorial::TutorialHooks;
using tutorial::TutorialSignal;

/// What closing a quest for the second time answers.
constexpr std::string_view AlreadyClosed = backend::GSError::Codes::NoScriptData;

}  // namespace

Async<Shared<QuestLineData>> QuestService::JoinQuestLine(int questLineId) {
  // Kept across the wait, so the answer is stored under the difficulty it was requested for even
  // if the player has switched meanwhile.
  const Difficulty difficulty = _diff;
  const auto answer = co_await _questModule.JoinQuestLine(questLineId, std::to_underlying(difficulty));
  if (answer.Error) {
    ShowError(*answer.Error);
    co_return nullptr;
  }
  const auto joined = answer.Data->QuestLineAdded;
  // Only a line already held is replaced; otherwise the joined one is returned without being
  // stored.
  if (const auto held = FindLine(LinesOf(difficulty), joined->Id))
    std::ranges::replace(_lines[difficulty], held, joined);
  co_return joined;
}

Async<IQuestService::UnlockedQuest> QuestService::UnlockQuest(int questLineId, int questId) {
  const auto quests = GetQuestsOfQuestLine(questLineId);
  const auto wanted = std::ranges::find(quests, QuestOf(questLineId, questId));
  // The quest before the wanted one is collected first, with its rewards shown. With quests 11,
  // 12, 13, unlocking 13 looks at 12; the test against begin keeps the first quest from reaching
  // in front of the list.
  if (wanted != quests.begin() && wanted != quests.end() && IsCollectible(*wanted[-1])) {
    co_await CloseQuest(_diff, questLineId, wanted[-1]->Id, true);
  }

  const auto answer = co_await _questModule.UnlockQuest(questLineId, questId, std::to_underlying(_diff));
  if (answer.Error) ShowError(*answer.Error);
  if (answer.Error || QuestLines().empty()) co_return {};

  // An index of -1 stands for a line that is not held or has no current quest.
  UnlockedQuest unlocked{answer.Data->NewQuestDetails, -1};
  if (const auto line = LineOf(questLineId)) {
    unlocked.CurrentIndex = line->CurrentIndex.value_or(-1);
    for (auto& [key, quest] : line->QuestCollection) {
      // Assigns through the reference into the collection, so later tiles show the unlocked quest.
      if (quest->Id == questId) quest = unlocked.Quest;
    }
  }
  co_return unlocked;
}

Async<bool> QuestService::InitiateChallenge(int challengeId, int questLineId, int questId, int requirementIndex,
                                            std::optional<Difficulty> locationDifficulty) {
  // Sets the flag and tests its old value in one step. Accept clears it again, so a repeated tap
  // during the request starts no second battle.
  if (std::exchange(_requestingBattle, true)) return {};
  return Accept({challengeId, questLineId, questId, requirementIndex, locationDifficulty.value_or(_diff)});
}

bool QuestService::RetryPreviousChallenge() {
  if (!_previous) return false;
  // True means only that an attempt has begun. The challenge goes in by value, since Reserve
  // assigns to _previous while Accept is still using it.
  Accept(*_previous).Forget();
  return true;
}

Async<bool> QuestService::Accept(Challenge challenge) {
  const ScopeExit ended([this] { _requestingBattle = false; });
  // Comes first because ShowDialogue, further down, looks up the quest in the current difficulty.
  co_await ChangeDifficulty(challenge.Difficulty);
  const auto reservation = co_await Reserve(challenge);
  if (!reservation) co_return false;

  _bus.Fire(TutorialSignal{TutorialHooks::Quest_Started});
  // The battle controller gets the reservation before the formation view is requested, and the
  // dialogue in between has to close first.
  HandOverReservation(challenge, reservation);
  co_await ShowDialogue(challenge.QuestLineId, challenge.QuestId, false);
  co_await NextFrame();
  _bus.Fire(app::ChangeViewSignal{app::States::Formation, std::string(battle::FormationKind::Quest)});
  co_return true;
}

Async<Shared<battle::ReservationData>> QuestService::Reserve(Challenge challenge) {
  // Remembered before the request, so that a retry can repeat a challenge the backend refused.
  _previous = challenge;
  const auto answer =
      co_await _questModule.AcceptChallenge(challenge.ChallengeId, challenge.QuestLineId, challenge.QuestId,
                                            challenge.RequirementIndex, std::to_underlying(challenge.Difficulty));
  if (!answer.Error) co_return answer.Data->ReservationData;
  ShowError(*answer.Error);
  co_return nullptr;
}

void QuestService::HandOverReservation(const Challenge& challenge, Shared<battle::ReservationData> reservation) {
  reservation->ChallengeId = challenge.ChallengeId;
  reservation->IsQuestChallenge = true;
  reservation->QuestLineId = challenge.QuestLineId;
  reservation->QuestId = challenge.QuestId;
  // Looked up in the challenge's own difficulty. The stars held at this point are those from
  // before the battle; for a quest that is not held, PreviousStars stays as it came.
  if (const auto quest = FindQuest(FindLine(LinesOf(challenge.Difficulty), challenge.QuestLineId), challenge.QuestId)) {
    reservation->PreviousStars = quest->StarsAwarded;
  }
  _battles->SetBattleReservationData(std::move(reservation));
}

Async<> QuestService::ShowDialogue(int questLineId, int questId, bool outro) {
  if (_testing || _diff != Difficulty::Easy || _tutorial->TutorialIsInProgress()) co_return;
  const auto quests = GetQuestsOfQuestLine(questLineId);
  const auto quest = std::ranges::find(quests, QuestOf(questLineId, questId));
  if (quest == quests.end()) co_return;
  // The dialogue is chosen by the quest's position in its line, counted from 0, not by its id: the
  // second quest passes 1.
  auto lines = _dialogues->GetDialoguePopupPayload(questLineId, static_cast<int>(quest - quests.begin()), outro);
  if (lines.empty()) co_return;

  // An end callback would be lost if other lines took the popup over; the signal comes either way.
  const Completion<> closed;
  const SignalBus::Handler<tutorial::DialogueCloseSignal> onClose{this, [closed] { closed.Resolve(); }};
  // Subscribed before the popup is requested, so a close signal that comes during the Fire call is
  // not missed.
  _bus.Subscribe<tutorial::DialogueCloseSignal>(onClose);
  _bus.Fire(tutorial::DialoguePopupSignal{std::move(lines)});
  co_await closed.Task();
  _bus.Unsubscribe<tutorial::DialogueCloseSignal>(onClose);
}

void QuestService::BattleEnded() {
  const auto quest = _previous ? QuestOf(_previous->QuestLineId, _previous->QuestId) : nullptr;
  // The closing dialogue plays only if the held quest is already marked complete, so the data must
  // be up to date before this call. Nothing waits for the dialogue to end.
  if (quest && quest->IsComplete) ShowDialogue(_previous->QuestLineId, quest->Id, true).Forget();
}

Async<> QuestService::AutoWin(int challengeId, int questLineId, int questId, int requirementIndex, int amount,
                              std::optional<Difficulty> locationDifficulty) {
  const auto answer = co_await _questModule.AutoWin(challengeId, questLineId, questId, requirementIndex,
                                                    std::to_underlying(locationDifficulty.value_or(_diff)), amount);
  // On an error neither rewards nor the battle counter are announced.
  if (answer.Error) co_return ShowError(*answer.Error);
  _transactions.ShowAndDisposeCachedRewards(true);
  AnnounceBattleCounter();
}

Async<std::optional<int>> QuestService::CloseQuest(Difficulty diff, int questLineId, int questId, bool showRewards) {
  const auto answer = co_await _questModule.CloseQuest(questLineId, questId, std::to_underlying(diff));
  // Looked up after the wait, because the line may have been replaced in the meantime.
  const auto line = FindLine(LinesOf(diff), questLineId);
  // A quest the backend had closed before is marked closed here too, which brings the held data
  // into line, but the call still returns nothing and shows no rewards.
  if (line && (!answer.Error || answer.Error->Code == AlreadyClosed)) MarkClosed(*line, questId);
  if (answer.Error || !_lines.contains(diff)) co_return std::nullopt;

  const CloseQuestResponse& closed = *answer.Data;
  if (line) line->CurrentIndex = closed.CurrentIndex;
  // The signal needs both a current index and an active quest; if the answer lacks either, none is
  // fired.
  if (line && closed.CurrentIndex && closed.ActiveQuestId) {
    _bus.Fire(ActiveQuestChangedSignal{*closed.CurrentIndex, questLineId, *closed.ActiveQuestId});
  }
  if (showRewards) _transactions.ShowAndDisposeCachedRewards(true);
  _bus.Fire(TutorialSignal{TutorialHooks::Quest_Collected});
  AnnounceBattleCounter();
  co_return closed.CurrentIndex;
}

void QuestService::MarkClosed(QuestLineData& line, int questId) {
  for (const auto& [key, quest] : line.QuestCollection) {
    if (quest->Id != questId) continue;
    quest->IsOpen = false;
    quest->IsComplete = true;
  }
  // Worked out after the loop, since it depends on the flag just set; the stage is updated last,
  // from the lines.
  line.IsCompleted = AreAllQuestsComplete(line);
  UpdateStageCompletion();
}

}  // namespace corvane::quests
