#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "game/challenges/model/task_rules.h"
#include "game/challenges/tasks/event_card.h"
#include "game/challenges/tasks/i_mission_controller.h"
#include "game/challenges/tasks/task_view.h"

namespace corvane::challenges {

/// The task screen's tab of general tasks: a card for each, and a large one for the selected.
class GeneralTasksView final : public TaskViewElement {
 public:
  static void Describe(Fields<GeneralTasksView>& f) {
    f.Base<TaskViewElement>();
    f("taskContainer", &GeneralTasksView::_taskContainer).Required();
    f("detailedCard", &GeneralTasksView::_detailedCard).Required();
  }

  void OnLoad(const app::ViewData&) override {
    OnDispose();
    _missions->OnGeneralTasksReceived += {this, &GeneralTasksView::ShowTasks};
    _missions->OnTaskRewardsReceived += {this, &GeneralTasksView::OnRewardsReceived};
    _missions->GetGeneralTasks();
  }

  void OnDispose() override {
    _missions->OnGeneralTasksReceived.RemoveAll(*this);
    _missions->OnTaskRewardsReceived.RemoveAll(*this);
  }

 private:
  void ShowTasks(const TaskCollection& tasks) {
    for (const auto& card : std::exchange(_cards, {})) card->Node().DestroyNow();
    _detailedCard->ChangeBorder(true);
    for (const Shared<Task>& task : GeneralOrder(tasks)) {
      const auto& card = _cards.emplace_back(engine::Instantiate<EventCard>("tasks/event_card", _taskContainer));
      card->SetTask(task);
      card->OnClick = {this, &GeneralTasksView::ChangeSelectedCard};
    }
    if (!_cards.empty()) ChangeSelectedCard(_cards.back()->GetTask());
  }

  void ChangeSelectedCard(Shared<Task> task) {
    for (const auto& card : _cards) card->ChangeBorder(card->GetTask() == task);
    _detailedCard->SetTask(std::move(task));
  }

  /// The collected task's card and the large one turn to their collected look at once; the delivery that follows
  /// rebuilds the list, and leaves the large card alone if it is empty.
  void OnRewardsReceived(int taskId) {
    const auto card = std::ranges::find_if(_cards, [taskId](const Ref<EventCard>& each) {
      const Shared<Task> task = each->GetTask();
      return task && task->TaskId == taskId;
    });
    if (card != _cards.end()) (*card)->SetTask((*card)->GetTask());
    if (const Shared<Task> shown = _detailedCard->GetTask(); shown && shown->TaskId == taskId)
      _detailedCard->SetTask(shown);
  }

  Ref<IMissionController> _missions;
  Ref<engine::SceneObject> _taskContainer;
  Ref<EventCard> _detailedCard;
  std::vector<Ref<EventCard>> _cards;

 public:
  using Services = engine::Injected<&GeneralTasksView::_missions>;
};

CORVANE_COMPONENT(GeneralTasksView);

}  // namespace corvane::challenges
