// Counts what happens in the game towards the tasks that ask for it.

#include <algorithm>

#include "game/challenges/model/task_modified_payload.h"
#include "game/challenges/model/task_rules.h"
#include "server/battle/battles.h"
#include "server/crafting/crafting_happenings.h"
#include "server/economy/economy_happenings.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/quests/quest_happenings.h"
#include "server/tasks/task_book.h"

namespace corvane::server {
namespace {

using namespace challenges;

// Tells the client about one changed task. The progress is stored in 64 bits but goes out as an
// int.
void Report(Request& request, const Task& task) {
  const bool isDaily = TaskBook::IsDaily(task);
  // The client adds earned credits to its dailies by itself.
  if (isDaily && HasObjective<OnPlayerCredit>(task)) return;
  request.Append(isDaily ? "dailyTaskUpdated" : "generalTaskUpdated",
                 TaskModifiedPayload{task.TaskId, static_cast<int>(task.Progress), task.Complete, task.Complete});
}

/// Advances each unfinished task that has an objective of this kind which `applies`.
template <class Kind, class Predicate>
void Count(Request& request, Player& player, std::int64_t amount, Predicate applies) {
  // An objective of another kind gives an empty result, and `applies` is then not asked.
  const auto matches = [&](const Shared<Objective>& objective) {
    const auto ofKind = objective.template As<Kind>();
    return ofKind && applies(*ofKind);
  };
  TaskBook book(player, request.GetContent());
  // Both collections are complete copies before the loop starts, so saving inside it does not
  // disturb the iteration.
  for (const TaskCollection& tasks : {book.Dailies(), book.GeneralTasks()}) {
    for (const auto& [key, task] : tasks) {
      // One matching objective is enough, and the task advances once by the amount even if several
      // match. A finished task takes no more progress.
      if (task->Complete || std::ranges::none_of(task->Objectives, matches)) continue;
      Advance(*task, amount);
      book.Save(*task);
      // Progress is counted for whoever it concerns, but only the session's own player hears of
      // it.
      if (player.Id() == request.GetSession().PlayerId) Report(request, *task);
    }
  }
}

// For kinds without a condition: each objective of the kind applies.
template <class Kind>
void Count(Request& request, Player& player, std::int64_t amount = 1) {
  Count<Kind>(request, player, amount, [](const Kind&) { return true; });
}

template <class Kind, class Happening>
void CountOnce(Request& request, const Happening& happening) {
  Count<Kind>(request, happening.Who);
}

void CountBattle(Request& request, const BattleFought& battle) {
  const auto isOfKind = [&](const ConditionalObjective& objective) {
    // An objective that names no kind of battle accepts every one.
    return !objective.Condition.Update || *objective.Condition.Update == battle.Terms.Kind;
  };
  Count<OnBattle>(request, battle.Who, 1, isOfKind);
  // A won battle counts twice over: as a battle fought and as a battle won. Each has its own kind
  // of objective.
  if (battle.IsWon()) Count<OnBattleWin>(request, battle.Who, 1, isOfKind);
}

void CountLevels(Request& request, const ItemLevelled& levelled) {
  // The amount is the number of levels, so three levels gained at once count as 3 and not as one
  // event.
  Count<OnLevelItem>(request, levelled.Who, levelled.Levels);
}

void CountDismantled(Request& request, const ItemsDismantled& dismantled) {
  Count<OnDismantleItem>(request, dismantled.Who, dismantled.Pieces);
}

void CountSources(Request& request, const SourceOpened& opened) {
  Count<OnSourceOpen>(request, opened.Who, opened.Count);
}

void CountCredits(Request& request, const CurrencyChanged& change) {
  // Only gains count. Spending 50 credits after earning 80 leaves the progress at 80.
  if (change.Currency == backend::GSBalance::CreditsKey && change.Delta > 0)
    Count<OnPlayerCredit>(request, change.Who, change.Delta);
}

void CountItems(Request& request, const GrantingReward& granting) {
  // Rewards that are not items come through this event as well and are passed over.
  const auto item = granting.What.As<items::ItemReward>();
  if (!item) return;
  // Counts pieces, and only for objectives whose target is this very item.
  Count<OnCollectItem>(request, granting.Who, item->Count,
                       [&](const OnCollectItem& objective) { return objective.TargetCategoryId == item->Id; });
}

}  // namespace

CORVANE_SERVER_AREA("tasks", area) {
  // Other areas may still replace a reward.
  constexpr int AfterReplacements = 100;

  area.On(&CountBattle);
  area.On(&CountLevels);
  area.On(&CountDismantled);
  area.On(&CountSources);
  area.On(&CountCredits);
  area.On(&CountItems, AfterReplacements);
  // Here and below, the first argument is the kind of objective and the second the happening that
  // advances it by 1.
  area.On(&CountOnce<OnQuestComplete, QuestWon>);
  area.On(&CountOnce<OnUpgradeItem, ItemUpgraded>);
  area.On(&CountOnce<OnClaimSalary, SalaryClaimed>);
  area.On(&CountOnce<OnRegistration, AccountRegistered>);
}

}  // namespace corvane::server
