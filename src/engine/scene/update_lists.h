#pragma once

#include <vector>

#include "core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace corvane::engine {

/// The components that each step of the frame calls, in the order they were enabled. One drops out when it is found
/// disabled, or not to override the step.
class UpdateLists final : public System {
 public:
  void Add(Component& component);

  void RunStart();
  void RunFixedUpdate() { Run(_fixed, Component::FixedStep, &Component::FixedUpdate); }
  void RunUpdate() { Run(_update, Component::UpdateStep, &Component::Update); }
  void RunLateUpdate() { Run(_late, Component::LateStep, &Component::LateUpdate); }

  size_t ListedCount() const { return _starting.size() + _fixed.size() + _update.size() + _late.size(); }

 private:
  using List = std::vector<Ref<Component>>;

  static void Enlist(List& list, Component& component, Component::Step step);
  void Run(List& list, Component::Step step, void (Component::*hook)());

  List _starting;
  List _fixed;
  List _update;
  List _late;
};

}  // namespace corvane::engine
