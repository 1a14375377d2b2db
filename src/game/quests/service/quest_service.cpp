/*
 * Holds the player's quest lines for each difficulty and keeps them in step with the backend.
 * InitializeAsync requests all difficulties at once, GetQuestLinesAsync just the current one, and
 * both hand the answer to Take. After that, OnProgress and OnChallengeComplete change the held
 * quests in place, and OnProgress also announces them through QuestUpdatedSignal. The current
 * difficulty, _diff, decides which lines are requested and which stage is looked up, so it has to
 * be set before either step.
 */
#include "game/quests/service/quest_service.h"

#include "core/codec.h"
#include "core/scope_exit.h"
#include "core/signal_bus.h"
#include "game/backend/account/i_character_controller.h"
#include "game/challenges/model/mission_signals.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/quests/i_backend_quest_module.h"
#include "game/quests/model/quest_rules.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/click_block.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::quests {
namespace {

constexpr int AllDifficulties = -1;
constexpr const char* IncludeAll = "includeAll";
/// Follows the player's id in the key. Alone, it is the key of older versions.
constexpr const char* QUESTLINES_DIFF = "QUESTLINES_DIFF";

}  // namespace

QuestService::QuestService(IBackendQuestModule& questModule, data::ICloudSyncController& sync,
                           Lazy<tutorial::IFTUEController> tutorial, Lazy<battle::IBattleController> battles,
                           SignalBus& bus, backend::ICharacterController& character,
                           backend::ITransactionController& transactions, items::IInventoryController& inventory,
                           app::IAnalyticsController& analytics, items::ILootDropTableService& loot,
                           backend::IGS_BattleModule& battleModule, data::UiAssetService& assets,
                           Lazy<QuestLineDialogueManager> dialogues, Shared<platform::PlatformServices> platform)
    : _questModule(questModule),
      _sync(sync),
      _tutorial(std::move(tutorial)),
      _battles(std::move(battles)),
      _bus(bus),
      _character(character),
      _transactions(transactions),
      _inventory(inventory),
      _analytics(analytics),
      _loot(loot),
      _battleModule(battleModule),
      _assets(assets),
      _dialogues(std::move(dialogues)),
      _platform(std::move(platform)) {}

void QuestService::Initialize() {
  _bus.Subscribe(this, &QuestService::OnProgress);
  backend::ScriptMessage_CHALLENGE_COMPLETE::Listener() += {this, &QuestService::OnChallengeComplete};
}

Async<bool> QuestService::InitializeAsync() {
  // A call made while another is still running answers false at once and does not wait for it.
  if (_isInitializing || _isInitialized) co_return _isInitialized;
  _isInitializing = true;
  // Resets the flag on the error path too, so that a failed start can be tried again.
  const ScopeExit ended([this] { _isInitializing = false; });
  _diff = static_cast<Difficulty>(_platform->Preferences.GetInt(DifficultyKey()));

  const auto answer = co_await _questModule.GetQuestLines(AllDifficulties, IncludeAll);
  if (answer.Error) co_return false;
  Take(*answer.Data);
  // The choice is the account's, and may have been made with a character that has come further.
  if (!IsLoaded()) _diff = Difficulty::Easy;
  CloseFinishedQuests().Forget();
  _isInitialized = true;
  co_return true;
}

void QuestService::Take(const GetQuestLinesResponse& response) {
  _progress = response.DifficultyProgress;
  // Replaces only the difficulties that the answer contains. After a request for a single
  // difficulty, the lines held for the others stay as they were.
  for (const QuestLinesCollection& lines : response.QuestLines) _lines[lines.DifficultyLevel] = lines.QuestLines();
}

Async<> QuestService::CloseFinishedQuests() {
  // Walks a copy of the map, because each CloseQuest suspends and Take may replace the held lines
  // in the meantime. The quests are closed one after another, without showing their rewards.
  for (const auto& [difficulty, lines] : std::map(_lines)) {
    for (const auto& line : lines) {
      for (const auto& quest : line->QuestCollection.Values()) {
        if (IsCollectible(*quest)) co_await CloseQuest(difficulty, line->Id, quest->Id, false);
      }
    }
  }
}

// The list is a copy but its elements are shared: a change to a quest reaches the held one, while
// reordering the list does not.
IQuestService::Lines QuestService::LinesOf(Difficulty difficulty) const {
  const auto found = _lines.find(difficulty);
  return found != _lines.end() ? found->second : Lines();
}

Shared<QuestLineData> QuestService::LineOf(int questLineId) const {
  return FindLine(QuestLines(), questLineId);
}

Shared<QuestData> QuestService::QuestOf(int questLineId, int questId) const {
  return FindQuest(LineOf(questLineId), questId);
}

DifficultyProgress::Stage* QuestService::CurrentStage() {
  return _progress.Stages.Find(DifficultyProgress::KeyOf(_diff));
}

void QuestService::UpdateStageCompletion() {
  if (auto* stage = CurrentStage()) {
    // A line without a completion flag counts as not flagged, and its quests then decide.
    stage->IsComplete = std::ranges::all_of(QuestLines(), [](const auto& line) {
      return line->IsCompleted.value_or(false) || AreAllQuestsComplete(*line);
    });
  }
}

std::string QuestService::DifficultyKey() const {
  return _character.Id() + QUESTLINES_DIFF;
}

void QuestService::SaveDifficulty() const {
  _platform->Preferences.DeleteKey(QUESTLINES_DIFF);
  _platform->Preferences.SetInt(DifficultyKey(), std::to_underlying(_diff));
}

void QuestService::ShowError(const backend::GSError& error) const {
  _bus.Fire(ui::NoticePopupSignal::FromError(error));
}

void QuestService::AnnounceBattleCounter() const {
  _bus.Fire(items::LootDropLimitRefreshedSignal{items::TableName(items::EResetDropCounterTable::battle)});
}

Async<QuestDifficultySelectorData> QuestService::ChangeDifficulty(Difficulty difficulty) {
  const Difficulty before = _diff;
  // Easy is tested first, so no level below it is looked up. Any other level needs the one
  // directly beneath it to be complete.
  const bool allowed = difficulty == Difficulty::Easy ||
                       _progress[static_cast<Difficulty>(std::to_underlying(difficulty) - 1)].IsComplete;
  if (difficulty == before || !allowed) co_return {false, before, _progress};

  // Set before the request, since GetQuestLinesAsync asks for the lines of _diff. That is why a
  // failure has to put the old value back.
  _diff = difficulty;
  // No button reacts while the lines of the new difficulty are on their way.
  if (!co_await ui::ClickBlock::SetBlockAsync(GetQuestLinesAsync(false))) {
    _diff = before;
    co_return {false, before, _progress};
  }
  _previous.reset();
  // Saving waits for the lines, so outside the tutorial a failed change leaves the stored choice
  // alone.
  SaveDifficulty();
  co_return {true, _diff, _progress};
}

Async<std::optional<IQuestService::Lines>> QuestService::GetQuestLinesAsync(bool doRequest) {
  if (_tutorial->TutorialIsInProgress()) {
    _diff = Difficulty::Easy;
    SaveDifficulty();
  }
  if (doRequest || !IsLoaded()) {
    const auto answer = co_await _questModule.GetQuestLines(std::to_underlying(_diff), IncludeAll);
    if (answer.Error) {
      ShowError(*answer.Error);
      // After a failed request the lines already held still serve the caller, but no update is
      // fired for them.
      co_return IsLoaded() ? std::optional(QuestLines()) : std::nullopt;
    }
    Take(*answer.Data);
  }
  if (!IsLoaded()) co_return std::nullopt;

  if (_tutorial->TutorialIsInProgress()) {
    Lines& lines = _lines[_diff];
    const auto taught = std::ranges::find(lines, LineOf(TUTORIAL_QUEST_ID));
    if (taught != lines.end()) std::rotate(lines.begin(), taught, taught + 1);
  }
  _bus.Fire(QuestUpdatedSignal{});
  co_return QuestLines();
}

void QuestService::OnProgress(const challenges::MissionProgressChangedSignal& signal) {
  const auto& award = signal.QuestStarsAwarded;
  bool awardIsAnnounced = false;
  // The totals follow when the change is announced, which counts them again.
  if (award) ApplyStars(QuestLines(), *award);
  for (const QuestModifiedPayload& entry : signal.QuestObjectiveUpdated) {
    ApplyObjective(QuestLines(), entry);
    AnnounceChange(entry.QuestLineId, entry.QuestId);
    // Remembers whether the awarded quest was among the changed ones, so that it is not announced
    // a second time below. An award for quest 14 beside objectives of 12 and 13 makes three
    // announcements, an award for 13 only two.
    awardIsAnnounced |= award && award->QuestID == entry.QuestId;
  }
  if (award && !awardIsAnnounced) AnnounceChange(award->QuestLineID, award->QuestID);
}

// What follows the quest is announced too, since it may have become ready to unlock.
void QuestService::AnnounceChange(int questLineId, int questId) {
  // Nothing is announced for a quest that is not found among the current lines. The searches below
  // are dereferenced without a test for the end, so they count on this return and on
  // QuestLinesData listing the same lines and quests.
  if (!QuestOf(questLineId, questId)) return;
  const auto lines = QuestLinesData();
  const auto line = std::ranges::find(lines, questLineId, &QuestLineTileData::Id);
  const auto quest = std::ranges::find(line->Quests, questId, &QuestTileData::Id);

  QuestUpdatedSignal signal;
  signal.Data.push_back({*line, {*quest}});
  // In a line of three quests, a change to the second sends the second and third. A change to the
  // third sends it together with the whole next line, and in the last line it goes alone.
  if (quest + 1 != line->Quests.end()) {
    signal.Data.back().Quests.push_back(quest[1]);
  } else if (line + 1 != lines.end()) {
    signal.Data.push_back({line[1], line[1].Quests});
  }
  AnnounceBattleCounter();
  _bus.Fire(signal);
}

void QuestService::OnChallengeComplete(const backend::ScriptMessage& message) {
  const auto completed = TryFromJson<challenges::QuestCompletedMessage>(message.Data);
  if (!completed || !completed->QuestDetails) return;
  const auto& details = *completed->QuestDetails;
  const auto quest = QuestOf(details.QuestLineID, details.QuestID);
  if (!quest) return;

  auto& requirements = quest->Requirements;
  // The index counts from 0, and one outside the list marks nothing, though completion is still
  // worked out below.
  if (details.RequirementIndex >= 0 && details.RequirementIndex < std::ssize(requirements)) {
    requirements[details.RequirementIndex]->IsCompleted = true;
  }
  // Completion is only ever raised here, never taken back. A quest without requirements passes
  // this test as well.
  if (std::ranges::all_of(requirements, [](const auto& each) { return each->IsCompleted; })) quest->IsComplete = true;
}

}  // namespace corvane::quests
