// Delivering tasks, collecting their rewards and completing them for sparks.

#include <algorithm>

#include "game/challenges/model/task_rules.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/tasks/task_book.h"

namespace corvane::server {
namespace {

using challenges::FindTask;
using challenges::Task;

// One answer for a task that is not held, not complete or already collected.
constexpr std::string_view CannotClaim = "cannot-claim-reward";
constexpr std::string_view RewardKey = "dailyTaskRewards";

// The book keeps references to the player and the content, so it must not outlive the request.
TaskBook BookOf(Request& request) {
  return {request.GetPlayer(), request.GetContent()};
}

// Without a type the dailies are meant. "both" passes the two conditions below and gets two
// replies.
void GetTasks(Request& request) {
  const std::string type = request.Optional<std::string>("type").value_or("daily");
  Require(type == "daily" || type == "general" || type == "both", Errors::InvalidData);
  if (type != "general") request.Reply("taskDetails", BookOf(request).Details());
  if (type != "daily") request.Reply("generalTasks", BookOf(request).GeneralTasks());
}

void CollectTask(Request& request) {
  const int id = request.Int("taskID");
  TaskBook book = BookOf(request);
  // Looks among the dailies first and among the general tasks only if that finds nothing. Level
  // limits hold here too, since the book leaves out tasks the character does not hold.
  Shared<Task> task = FindTask(book.Dailies(), id);
  if (!task) task = FindTask(book.GeneralTasks(), id);
  // The pointer is tested first, as FindTask yields none for an unknown id. A collected task is
  // still found and refused by its flag.
  Require(task && task->Complete && !task->Collected, CannotClaim);
  task->Collected = true;
  // The task is a copy, so without this the collected mark would be lost and the reward could be
  // had again.
  book.Save(*task);
  request.GetPlayer().Grant(task->Rewards, RewardKey);
  request.Reply("taskID", id);
}

void CollectProgressReward(Request& request) {
  const int threshold = request.Int("rewardIndex");
  TaskBook book = BookOf(request);
  const challenges::TasksDetails details = book.Details();
  const auto steps = challenges::OpenProgressSteps(details);
  const auto step = std::ranges::find(steps, threshold, &challenges::ProgressStep::Threshold);
  // Both must hold: the step is among the open ones, and enough dailies are complete. With 3
  // complete, threshold 3 passes and 5 is refused.
  Require(step != steps.end() && challenges::CompletedTasks(details.DailyTasks) >= threshold, CannotClaim);
  book.MarkStepCollected(threshold);
  request.GetPlayer().Grant(step->Reward->Rewards, RewardKey);
  request.Reply("rewardIndex", threshold);
}

void AutoComplete(Request& request) {
  TaskBook book = BookOf(request);
  // Only dailies are searched, so a general task cannot be completed for sparks.
  const Shared<Task> task = FindTask(book.Dailies(), request.Int("taskID"));
  Require(task && !task->Complete, "cannot-complete-task");
  // Comes before the task is touched, so a payment that is refused leaves the task unsaved.
  request.GetPlayer().Pay(backend::GSBalance::SparksKey, task->AutoCompleteCost);
  // Advances by the whole requirement, not by what is missing: for 4 of 10 the amount is 10. The
  // rewards still have to be collected with a request of their own.
  challenges::Advance(*task, task->Requirement);
  book.Save(*task);
  request.Reply("taskID", task->TaskId);
}

// Works on the player the happening names rather than on the request's own.
void AddToSync(Request& request, const PlayerStateWanted& wanted) {
  const TaskBook book(wanted.Who, request.GetContent());
  request.Reply("dailyTasks", book.Details());
  request.Reply("generalTasks",
                challenges::GeneralTasksData{wanted.Who.Id(), wanted.Who.InstanceId(), book.GeneralTasks()});
}

void BeginDay(Request& request, const DailyReset& reset) {
  TaskBook(reset.Who, request.GetContent()).BeginDay();
}

void Welcome(Request& request, const CharacterCreated& created) {
  TaskBook book(created.Who, request.GetContent());
  // Clears what the gifts counted towards dailies. The tutorial is a general task, which this does
  // not touch.
  book.BeginDay();
  book.Assign(Task::TutorialTaskId);
}

void Prepare(Request& request, const AccountStateWanted& wanted) {
  TaskBook book(wanted.Who, request.GetContent());
  book.BeginDay();
  // A new account keeps its tutorial open. For the other states it is marked as collected below,
  // without its rewards being granted.
  if (wanted.State == AccountState::New) return;
  const Shared<Task> tutorial = FindTask(book.GeneralTasks(), Task::TutorialTaskId);
  tutorial->Collected = true;
  book.Save(*tutorial);
}

void AssignTask(Request& request) {
  BookOf(request).Assign(request.Int("taskID"));
}

}  // namespace

CORVANE_SERVER_AREA("tasks", area) {
  // What a character is given at its start has not been earned, so the day begins after every other area's gifts.
  constexpr int AfterGifts = 100;

  area.Event("GET_TASKS", &GetTasks);
  area.Event("COLLECT_TASK_REWARD", &CollectTask);
  area.Event("COLLECT_DAILY_REWARD", &CollectProgressReward);
  area.Event("AUTOCOMPLETE_DAILY_TASK", &AutoComplete);
  area.Operation("assign-task", &AssignTask);
  area.On(&AddToSync);
  area.On(&BeginDay);
  area.On(&Welcome, AfterGifts);
  area.On(&Prepare, AfterGifts);
}

}  // namespace corvane::server
