/*
 * Starts, awaits and stops routines through their shared `Task`. A handle refers to the task
 * weakly, an awaited `Routine` starts it on the first `Ready`, and a group starts it and remembers
 * its handle.
 */
#include "core/routine.h"

namespace corvane {

bool RoutineHandle::IsRunning() const {
  const auto task = _task.lock();
  return task && !task->IsDone() && !task->IsCancelled();
}

void RoutineHandle::Stop() const {
  if (const auto task = _task.lock()) task->Cancel();
}

void RoutineHandle::Suspend(Resumer resumer) const {
  _task.lock()->AddWaiter(std::move(resumer));
}

Routine::~Routine() {
  if (!_task) return;
  if (_started) {
    _task->Cancel();
  } else {
    // A routine that never ran has no wait to unwind from, so its frame is freed directly.
    _task->Finish();
  }
}

bool Routine::Ready() {
  if (!std::exchange(_started, true)) _task->Resume();
  return _task->IsDone();
}

RoutineHandle RoutineGroup::Start(Routine routine, Segment segment) {
  std::erase_if(_routines, [](const RoutineHandle& known) { return !known.IsRunning(); });
  const auto task = std::move(routine._task);
  const RoutineHandle handle(task);
  // Listed before the first step, so that a `StopAll` during that step reaches it too.
  _routines.push_back(handle);
  task->SetSegment(segment);
  task->Resume();
  return handle;
}

void RoutineGroup::StopAll() {
  for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

}  // namespace corvane
