#pragma once

#include <vector>

#include "game/app/base_view.h"
#include "game/app/views/view_contracts.h"

namespace corvane::challenges {

/// One tab of the task screen, for the screen state that it names. A plain one just shows its children.
class TaskViewElement : public engine::Component {
 public:
  static void Describe(Fields<TaskViewElement>& f);

  virtual void OnLoad(const app::ViewData&) {}
  virtual void OnDispose() {}
  /// The tab has come to the front.
  virtual void Refresh() {}

  app::States State = app::States::None;
  /// Shown while this tab is in front.
  Ref<engine::SceneObject> Marker;
};

/// The screen with a tab for each kind of task. It opens on the state that it is handed, or else on the dailies.
class TaskView final : public app::BaseView, public app::ITaskTabs {
 public:
  static void Describe(Fields<TaskView>& f);

  /// Does nothing for a state that has no tab.
  void ActivateState(app::States state) override;

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  Routine LoadElements(app::ViewData data);

  std::vector<Ref<TaskViewElement>> _viewElements;
  app::States _currentState = app::States::None;
};

}  // namespace corvane::challenges
