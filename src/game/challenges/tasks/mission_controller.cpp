/*
 * Keeps the player's daily and general tasks in step with the backend and tells listeners about
 * changes. Answers from the mission module, player state syncs and bus signals lead to the same
 * few steps: replace or edit the held records, then announce them. Listeners get the very records
 * that are held here, so an edit has to come before its announcement. Signing out or switching
 * segment drops what is held, and lookups then fall back to an empty collection.
 */
#include "game/challenges/tasks/mission_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/codec.h"
#include "core/log.h"
#include "core/time.h"
#include "core/waits.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/backend/script_messages.h"
#include "game/challenges/model/challenge_collections.h"
#include "game/challenges/model/task_rules.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::challenges {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr Logger MissionLog("MissionController: ");

// Returned by reference when a kind is not held, so that callers of Dailies() and GeneralTasks()
// need no null check.
const TaskCollection NoTasks;

// Null entries are skipped before the predicate runs, so a predicate may take its task by
// reference.
template <class Predicate>
int CountTasks(const TaskCollection& tasks, Predicate matches) {
  return static_cast<int>(
      std::ranges::count_if(tasks, [&](const auto& entry) { return entry.second && matches(*entry.second); }));
}

bool IsCollectible(const Task& task) {
  return task.Complete && !task.Collected;
}

/// Whether any of the updates was for one of the tasks.
bool Apply(const std::vector<TaskModifiedPayload>& updates, const TaskCollection& tasks) {
  bool matched = false;
  // An update for an id that is not held is skipped, and Collected is left alone.
  for (const TaskModifiedPayload& update : updates) {
    const Shared<Task> task = FindTask(tasks, update.TaskId);
    if (!task) continue;
    task->Complete = update.IsTaskCompleted;
    // A completed task gets its full requirement, whatever progress the update carries: with
    // Requirement 5, a completed update with Progress 3 stores 5, an open one stores 3.
    task->Progress = update.IsTaskCompleted ? task->Requirement : update.Progress;
    matched = true;
  }
  return matched;
}

auto FindTutorialTask(const TaskCollection& tasks) {
  return std::ranges::find_if(
      tasks, [](const auto& entry) { return entry.second && entry.second->TaskId == Task::TutorialTaskId; });
}

}  // namespace

// The tutorial controller is needed only for its exit event and is not stored. Nothing is fetched
// here.
MissionController::MissionController(SignalBus& bus, backend::IGS_MissionModule& module,
                                     backend::ICharacterController& character, tutorial::IFTUEController& tutorial,
                                     data::ICloudSyncController& sync, backend::ITransactionController& transactions,
                                     app::IAnalyticsController& analytics)
    : _bus(bus),
      _module(module),
      _character(character),
      _sync(sync),
      _transactions(transactions),
      _analytics(analytics) {
  using StateSync = Shared<backend::SyncPlayerStateResponse>;
  bus.Subscribe(this, &MissionController::OnProgressChanged);
  bus.Subscribe(this, &MissionController::CheckTasksOnBalanceChanged);
  bus.Subscribe<backend::PlayerLoggedOutSignal>({this, &MissionController::OnLoggedOut});
  // The sync's days of daily challenges are left where they are: no screen shows them.
  bus.Subscribe<StateSync>({this, [this](const StateSync& state) {
                              SyncDailyTasks(state->DailyTasks);
                              // Missing general data becomes nullopt, which SyncGeneralTasks()
                              // rejects, so the tasks already held stay.
                              SyncGeneralTasks(state->GeneralTasksData
                                                   ? std::optional(state->GeneralTasksData->GeneralTasks)
                                                   : std::nullopt);
                            }});
  tutorial.OnChangedTutorialExited += {this, &MissionController::RemoveTutorialFromDailies};
  character.OnCharacterChanged +=
      {this, [] { MissionLog.Warning("Empty method: CharacterControllerOnCharacterChanged"); }};
  character.OnSegmentSwitched += {this, [this](const std::string&) { Forget(); }};
  backend::ScriptMessage_CHALLENGE_COMPLETE::Listener() +=
      {this, [this](const backend::ScriptMessage& message) { OnChallengeComplete(message).Forget(); }};
}

// Returns true even when the fetch fails; the failure is reported through the notice and
// OnDailyTasksFailed instead.
Async<bool> MissionController::InitializeAsync() {
  _isInitializing = true;
  const auto result = co_await _module.GetTasks();
  if (result.Error) {
    OnFetchFailed(*result.Error);
  } else {
    OnTasksFetched(result.Data);
  }
  _isInitialized = true;
  _isInitializing = false;
  co_return true;
}

void MissionController::GetTasks(bool useCache) {
  if (useCache && !Dailies().empty()) AnnounceDailies();
  if (useCache) AnnounceGeneralTasks();
  _module.GetTasks({this, &MissionController::OnTasksFetched}, {this, &MissionController::OnFetchFailed});
}

void MissionController::GetDailyTasks() {
  _module.GetDailyTasks({this, [this](Shared<GetTasksResponse> response) { SyncDailyTasks(response->TaskDetails); }},
                        {this, &MissionController::OnFetchFailed});
}

void MissionController::GetGeneralTasks() {
  AnnounceGeneralTasks();
  _module.GetGeneralTasks(
      {this, [this](Shared<GetTasksResponse> response) { SyncGeneralTasks(response->GeneralTasks); }},
      {this, &MissionController::ShowError});
}

void MissionController::OnTasksFetched(Shared<GetTasksResponse> response) {
  SyncDailyTasks(response->TaskDetails);
  SyncGeneralTasks(response->GeneralTasks);
}

void MissionController::SyncDailyTasks(Shared<TasksDetails> details) {
  // A null delivery leaves the former details and reset time standing, and nothing is announced.
  if (!details) return MissionLog.Error("SyncDailyTasks null");
  // Turns the remaining seconds into a fixed moment, from which each announcement works out the
  // time left. This has to happen before details is moved from.
  _resetTime = Time::Now() + std::chrono::round<std::chrono::milliseconds>(Seconds(details->TimeTillReset));
  _currentDailyTasksDetails = std::move(details);
  AnnounceDailies();
}

void MissionController::SyncGeneralTasks(std::optional<TaskCollection> collection) {
  if (!collection) return MissionLog.Error("MissionController.RemoveTutorialFromGeneral: collection is null!");
  // The tutorial task is dropped only once its reward is collected. The collection is this
  // method's own copy, so the erase does not change the response it came from.
  const auto tutorial = FindTutorialTask(*collection);
  if (tutorial != std::as_const(*collection).end() && tutorial->second->Collected) collection->erase(tutorial);
  _generalTaskDetails = std::move(collection);
  AnnounceGeneralTasks();
}

// Works out the time left anew: details delivered with 3600 seconds and announced 600 seconds
// later carry 3000, and from 3600 seconds on they carry 0.
void MissionController::AnnounceDailies() {
  // The local copy keeps the record alive while listeners run, even if one of them causes a sync
  // or Forget() that replaces the member.
  const Shared<TasksDetails> details = _currentDailyTasksDetails;
  if (!details) return;
  // Listeners start their countdowns from this, also long after the delivery.
  details->TimeTillReset = std::max(Seconds(_resetTime - Time::Now()).count(), 0.0f);
  OnDailyTasksReceived(details);
}

void MissionController::AnnounceGeneralTasks() {
  // Copies the collection, so a listener may cause a new sync while the event still runs; the
  // entries point to the same tasks.
  if (const auto tasks = _generalTaskDetails) OnGeneralTasksReceived(*tasks);
}

void MissionController::CollectTask(int taskId) {
  _module.CollectDailyTaskReward(taskId, {this, &MissionController::OnTaskCollected},
                                 {this, &MissionController::OnCollectFailed});
}

// The id is looked up in both kinds, since CollectTask() serves daily and general tasks alike. The
// flag is set before any event, so listeners that count collectible tasks no longer count this
// one.
void MissionController::OnTaskCollected(Shared<CollectDailyTaskRewardsResponse> response) {
  for (const TaskCollection* tasks : {&GeneralTasks(), &Dailies()}) {
    if (const Shared<Task> task = FindTask(*tasks, response->TaskId)) task->Collected = true;
  }
  OnTaskRewardsReceived(response->TaskId);
  AnnounceDailies();
  AnnounceGeneralTasks();
  _analytics.ReportTaskRewardsReceived(response->TaskId);
  FinishCollecting();
}

void MissionController::CollectProgressRewards(int id) {
  _module.CollectProgressionRewards(id, {this, &MissionController::OnProgressRewardCollected},
                                    {this, &MissionController::OnCollectFailed});
}

void MissionController::OnProgressRewardCollected(Shared<CollectDailyRewardsResponse> response) {
  if (!_currentDailyTasksDetails || !_currentDailyTasksDetails->DailyRewards) return;
  const int threshold = response->RewardIndex;
  // Rewards are keyed by their threshold written as text, so a RewardIndex of 30 looks up "30".
  if (const auto reward = _currentDailyTasksDetails->DailyRewards->Rewards.ValueOr(std::to_string(threshold)))
    reward->IsCollected = true;
  OnTaskRewardsReceived(threshold);
  AnnounceDailies();
  _analytics.ReportDailyRewardsReceived(threshold);
  FinishCollecting();
}

void MissionController::FinishCollecting() {
  _bus.Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Task_Collected});
  _transactions.DisposeCachedRewardsWithoutPopup();
}

void MissionController::AutoCompleteTask(int taskId) {
  // The task and its price come from the sync cache, not from the held dailies; an id unknown
  // there ends the call without a request or a notice.
  const auto task = _sync.QueryCache<TasksCollection>([&](const Task& known) { return known.TaskId == taskId; });
  if (!task) return;
  const auto send = [this, taskId](backend::ITransactionController::Permission permission) {
    if (!permission) return;
    _module.AutoCompleteMission(*permission, taskId, {this, &MissionController::OnAutoCompleted},
                                {this, &MissionController::ShowError});
  };
  _transactions.PreProcessTransaction({items::Currencies::Sparks, task->AutoCompleteCost}, {this, send});
}

void MissionController::OnAutoCompleted(Shared<AutocompleteDailyTaskResponse> response) {
  // The amount is the whole requirement, not the part still missing: a task at 3 of 5 is advanced
  // by 5.
  if (const Shared<Task> task = FindTask(Dailies(), response->TaskId)) Advance(*task, task->Requirement);
  OnAutoCompleteReceived(response->TaskId);
  _character.CheckBalance();
}

void MissionController::OnFetchFailed(backend::GSError error) {
  _isInitialized = _isInitializing = false;
  ShowError(std::move(error));
  OnDailyTasksFailed();
}

// Both spellings of the refusal code lead to a new fetch of the dailies and a balance check. The
// error is moved on only after its code has been read.
void MissionController::OnCollectFailed(backend::GSError error) {
  if (error.Code == "cannot-claim-reward" || error.Code == "Errors/cannot-claim-reward") {
    GetDailyTasks();
    _character.CheckBalance();
  }
  ShowError(std::move(error));
}

void MissionController::ShowError(backend::GSError error) {
  _bus.Fire(ui::NoticePopupSignal::FromError(std::move(error)));
}

// Each kind is announced only when an update matched one of its tasks, so a signal for one kind
// does not notify listeners of the other.
void MissionController::OnProgressChanged(const MissionProgressChangedSignal& signal) {
  if (signal.ChallengeStarsAwarded) RaiseChallengeStars(*signal.ChallengeStarsAwarded);
  if (Apply(signal.DailyTaskUpdated, Dailies())) AnnounceDailies();
  if (Apply(signal.GeneralTaskUpdated, GeneralTasks())) AnnounceGeneralTasks();
}

// Stars only rise: with 2 held, an award of 3 is stored and announced, while 1 or 2 changes
// nothing. A day without IsCurrentDate is not taken for today.
void MissionController::RaiseChallengeStars(const quests::ChallengeStarsAwarded& stars) {
  const auto today =
      std::ranges::find_if(_dailyChallenges, [](const auto& day) { return day->IsCurrentDate.value_or(false); });
  if (today == _dailyChallenges.end()) return;
  const auto& challenges = (*today)->Challenges;
  const auto challenge = std::ranges::find_if(
      challenges, [&](const auto& each) { return each && each->ChallengeId == stars.ChallengeID; });
  if (challenge == challenges.end() || (*challenge)->CurrStars >= stars.Stars()) return;
  (*challenge)->CurrStars = stars.Stars();
  OnChallengeReceived(_dailyChallenges);
}

int MissionController::CollectibleDailyChallenges() const {
  return static_cast<int>(std::ranges::count_if(_dailyChallenges, [](const auto& day) {
    return day->IsCurrentDate.value_or(false) && std::ranges::any_of(day->Challenges, [](const auto& challenge) {
             return challenge && challenge->IsComplete && !challenge->IsCollected;
           });
  }));
}

// Only earnings count: a change of -200 credits leaves all progress as it is.
void MissionController::CheckTasksOnBalanceChanged(const economy::BalanceTransactionSignal& signal) {
  if (!signal.DeltaBalance) return MissionLog.Warning("DeltaBalance is null in CheckTasksOnBalanceChanged");
  const std::int64_t credits = signal.DeltaBalance->Credits();
  if (credits <= 0) return MissionLog.Warning("DeltaBalance.Credits is null in CheckTasksOnBalanceChanged");
  if (!_currentDailyTasksDetails) {
    return MissionLog.Warning("currentDailyTasksDetails?.DailyTasks is null in CheckTasksOnBalanceChanged");
  }
  for (const auto& [key, task] : Dailies()) {
    if (task && !task->Collected && !task->Complete && HasObjective<OnPlayerCredit>(*task)) Advance(*task, credits);
  }
  AnnounceDailies();
}

void MissionController::RemoveTutorialFromDailies() {
  const auto tutorial = FindTutorialTask(Dailies());
  // Without details, Dailies() is the empty collection and the method ends here, so the erase
  // below has a record to work on.
  if (tutorial == Dailies().end()) return;
  _currentDailyTasksDetails->DailyTasks.erase(tutorial);
  AnnounceDailies();
}

// Takes the message by value because the coroutine goes on after the listener call that passed it
// has returned.
Async<> MissionController::OnChallengeComplete(backend::ScriptMessage message) {
  co_await NextFrame();
  const auto completed = TryFromJson<QuestCompletedMessage>(message.Data);
  if (!completed) {
    MissionLog.Error("Failed to deserialize challenge complete message. ({})", completed.error().what());
    MissionLog.Error("QuestCompletedMessage is null ({})", WriteJson(message.Data));
    co_return;
  }
  if (completed->QuestDetails) co_return;
  const auto today =
      std::ranges::find_if(_dailyChallenges, [](const auto& day) { return day->IsCurrentDate.value_or(false); });
  if (today == _dailyChallenges.end()) co_return;
  const auto& challenges = (*today)->Challenges;
  const auto challenge = std::ranges::find_if(challenges, [&](const auto& each) {
    return each && each->ChallengeId == static_cast<std::int32_t>(completed->ChallengeID);
  });
  // Marked collected as well as complete, which keeps the challenge out of
  // CollectibleDailyChallenges().
  if (challenge == challenges.end()) co_return;
  (*challenge)->IsComplete = true;
  (*challenge)->IsCollected = true;
}

void MissionController::OnLoggedOut() {
  // The quest service's listener goes too: the game starts anew after a sign-out.
  backend::ScriptMessage_CHALLENGE_COMPLETE::Listener().Clear();
  Forget();
}

// The reset time can stay, because AnnounceDailies() returns before reading it when no details are
// held. No event is raised, so listeners keep what they last got.
void MissionController::Forget() {
  _currentDailyTasksDetails = {};
  _generalTaskDetails.reset();
  _dailyChallenges.clear();
}

// The reference is valid only until the details are replaced or dropped, so it must not be kept
// across a sync or Forget().
const TaskCollection& MissionController::Dailies() const {
  return _currentDailyTasksDetails ? _currentDailyTasksDetails->DailyTasks : NoTasks;
}

const TaskCollection& MissionController::GeneralTasks() const {
  return _generalTaskDetails ? *_generalTaskDetails : NoTasks;
}

int MissionController::CollectibleDailyTasks() const {
  return CountTasks(Dailies(), &IsCollectible);
}

int MissionController::CollectibleGeneralTasks() const {
  return CountTasks(GeneralTasks(), &IsCollectible);
}

int MissionController::IncompleteDailies() const {
  return CountTasks(Dailies(), [](const Task& task) { return !task.Complete; });
}

int MissionController::CollectibleTaskRewards() const {
  if (!_currentDailyTasksDetails) return 0;
  // With 3 completed tasks and open steps at 2, 3 and 5, the result is 2: a step counts as soon as
  // its threshold is reached.
  const int completed = CompletedTasks(Dailies());
  return static_cast<int>(std::ranges::count_if(OpenProgressSteps(*_currentDailyTasksDetails),
                                                [&](const ProgressStep& step) { return step.Threshold <= completed; }));
}

// Returns term paths, not finished text: a task with id 7 gets Tasks/7/Title, Tasks/7/Desc and
// Tasks/7/Desc_Short. The button's term depends on Collected alone, not on Complete.
MissionDossier MissionController::GetMissionDossier(const Task& task) const {
  return {.Type = fmt::format("Common/TaskType/{}/Name", task.Type),
          .Title = fmt::format("Tasks/{}/Title", task.TaskId),
          .Description = fmt::format("Tasks/{}/Desc", task.TaskId),
          .DescriptionShort = fmt::format("Tasks/{}/Desc_Short", task.TaskId),
          .Collected = task.Collected ? "Common/Button/Collected" : "Common/Button/Collect"};
}

}  // namespace corvane::challenges
