/*
 * Takes a component through its life by comparing the hooks already called with the state of the
 * object and the component. SetEnabled and RunLastHooks change a flag and leave Reconcile to call
 * what is due. Hooks are called through a guard, so one that throws does not stop the steps after
 * it.
 */
#include "engine/scene/component.h"

#include "core/fields.h"
#include "core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/update_lists.h"

namespace corvane::engine {

Component::~Component() {
  if (_pinsNode) _node->GetLife().Unpin();
}

void Component::Describe(Fields<Component>& f) {
  f.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
  f.Operation("SetEnabled", &Component::SetEnabled);
  f.Operation("SetActive", &Component::SetActive);
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_node) Reconcile();
}

void Component::DestroyComponent() {
  if (IsAlive()) Scenes().DestroyLater(*this);
}

void Component::DestroyComponentNow() {
  if (IsAlive() && !_dying) _node->Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine, Segment segment) {
  if (_dying || !_node->ActiveInHierarchy()) return {};
  return _routines.Start(std::move(routine), segment);
}

void Component::Reconcile() {
  // Each hook may change the very state that the next test reads.
  if (!_awake && !_dying && _node->ActiveInHierarchy()) {
    // Set before the hook: an Awake that calls SetEnabled re-enters Reconcile, which must not call
    // Awake again.
    _awake = true;
    Call(&Component::Awake);
  }
  const bool shouldRun = _awake && _enabled && !_dying && _node->ActiveInHierarchy();
  if (shouldRun != _running) {
    _running = shouldRun;
    if (shouldRun) GetSystem<UpdateLists>().Add(*this);
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
  }
  if (_dying || !_node->ActiveInHierarchy()) _routines.StopAll();
}

void Component::RunLastHooks() {
  if (std::exchange(_dying, true)) return;
  // With _dying set, this calls OnDisable on a running component and stops its routines, so both
  // precede OnDestroy.
  Reconcile();
  if (_awake) Call(&Component::OnDestroy);
}

void Component::Call(void (Component::*hook)()) {
  Log::Guard([&] { (this->*hook)(); });
}

}  // namespace corvane::engine
