#include "engine/scene/update_lists.h"

namespace corvane::engine {

CORVANE_SYSTEM(UpdateLists, 0);

void UpdateLists::Add(Component& component) {
  if (!(component._idleSteps & Component::StartStep)) return Enlist(_starting, component, Component::StartStep);
  Enlist(_fixed, component, Component::FixedStep);
  Enlist(_update, component, Component::UpdateStep);
  Enlist(_late, component, Component::LateStep);
}

void UpdateLists::Enlist(List& list, Component& component, Component::Step step) {
  if ((component._idleSteps | component._listedSteps) & step) return;
  component._listedSteps |= step;
  list.emplace_back(component);
}

void UpdateLists::RunStart() {
  // By index: a Start may enable further components, which start in this same pass.
  for (size_t i = 0; i < _starting.size(); ++i) {  // NOLINT(modernize-loop-convert): the list grows meanwhile
    Component* component = _starting[i].Get();
    if (!component) continue;
    component->_listedSteps &= ~Component::StartStep;
    if (!component->_running) continue;
    component->_idleSteps |= Component::StartStep;
    Add(*component);
    component->Call(&Component::Start);
  }
  _starting.clear();
}

void UpdateLists::Run(List& list, Component::Step step, void (Component::*hook)()) {
  RunStart();
  // By index: a hook may list further components, which wait for the next pass.
  for (size_t i = 0, count = list.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    if (Component* component = list[i].Get(); component && component->_running) component->Call(hook);
  }
  std::erase_if(list, [step](const Ref<Component>& component) {
    if (!component) return true;
    if (component->_running && !(component->_idleSteps & step)) return false;
    component->_listedSteps &= ~step;
    return true;
  });
}

}  // namespace corvane::engine
