/*
 * Declares the service that holds the player's tasks between fetches and serves them through
 * IMissionController. Requests go out through the mission module, and the answers come back to
 * private handlers, which change the held records and raise the interface's events. The Sync
 * methods replace a whole kind, the Announce methods hand it to listeners, and the signal handlers
 * edit single tasks in place.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/clock.h"
#include "core/signal_bus.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/modules/i_mission_module.h"
#include "game/backend/script_messages.h"
#include "game/challenges/model/mission_signals.h"
#include "game/challenges/tasks/i_mission_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/model/balance_signals.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::challenges {

/// A service. Between fetches it follows the progress that answers report, and counts earned credits itself.
class MissionController final : public Object, public IMissionController {
 public:
  MissionController(SignalBus& bus, backend::IGS_MissionModule& module, backend::ICharacterController& character,
                    tutorial::IFTUEController& tutorial, data::ICloudSyncController& sync,
                    backend::ITransactionController& transactions, app::IAnalyticsController& analytics);

  bool IsInitialized() const override { return _isInitialized; }
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return false; }
  Async<bool> InitializeAsync() override;

  void GetTasks(bool useCache) override;
  void GetDailyTasks() override;
  void GetGeneralTasks() override;
  void CollectTask(int taskId) override;
  void CollectProgressRewards(int id) override;
  void AutoCompleteTask(int taskId) override;

  int CollectibleDailyTasks() const override;
  int CollectibleTaskRewards() const override;
  int IncompleteDailies() const override;
  int CollectibleGeneralTasks() const override;
  int CollectibleDailyChallenges() const override;
  MissionDossier GetMissionDossier(const Task& task) const override;

 private:
  const TaskCollection& Dailies() const;
  const TaskCollection& GeneralTasks() const;
  // Shares ownership of the delivered record; later edits are made in it directly.
  void SyncDailyTasks(Shared<TasksDetails> details);
  // Takes nullopt for data that did not arrive, as opposed to an empty collection, which replaces
  // the held tasks.
  void SyncGeneralTasks(std::optional<TaskCollection> collection);
  void AnnounceDailies();
  void AnnounceGeneralTasks();

  void OnTasksFetched(Shared<GetTasksResponse> response);
  void OnTaskCollected(Shared<CollectDailyTaskRewardsResponse> response);
  void OnProgressRewardCollected(Shared<CollectDailyRewardsResponse> response);
  void OnAutoCompleted(Shared<AutocompleteDailyTaskResponse> response);
  void FinishCollecting();
  // Serves the fetches that include the daily tasks; GetGeneralTasks() reports to ShowError()
  // instead.
  void OnFetchFailed(backend::GSError error);
  void OnCollectFailed(backend::GSError error);
  void ShowError(backend::GSError error);

  void OnProgressChanged(const MissionProgressChangedSignal& signal);
  void RaiseChallengeStars(const quests::ChallengeStarsAwarded& stars);
  void CheckTasksOnBalanceChanged(const economy::BalanceTransactionSignal& signal);
  void RemoveTutorialFromDailies();
  /// Handled a frame after it arrives; one that names a quest is the quest service's.
  Async<> OnChallengeComplete(backend::ScriptMessage message);
  void OnLoggedOut();
  void Forget();

  // References only: the collaborators belong to others and must outlive the controller.
  SignalBus& _bus;
  backend::IGS_MissionModule& _module;
  backend::ICharacterController& _character;
  data::ICloudSyncController& _sync;
  backend::ITransactionController& _transactions;
  app::IAnalyticsController& _analytics;

  // Null until the first delivery and after Forget(); check it before use, or read through
  // Dailies().
  Shared<TasksDetails> _currentDailyTasksDetails;
  // The moment at which the held details' TimeTillReset reaches 0; meaningful only while details
  // are held.
  Instant _resetTime;
  // No value means not delivered, while a held collection may itself have no entries.
  std::optional<TaskCollection> _generalTaskDetails;
  /// The days of daily challenges. No screen shows them and nothing fills them, so that no badge counts what a player
  /// could not find.
  std::vector<Shared<DailyChallenges>> _dailyChallenges;
  // Both flags change in InitializeAsync() and OnFetchFailed() alone.
  bool _isInitialized = false;
  bool _isInitializing = false;
};

}  // namespace corvane::challenges
