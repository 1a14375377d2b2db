/*
 * Keeps a coroutine's state and moves it from wait to wait. `Begin` lists the task, `Suspend`
 * hands out a numbered `Resumer`, `Resume` runs on to the next wait, and `Finish` frees the frame
 * and wakes the waiters. Cancellation comes from a flag, the owner or a token, and takes effect
 * when the resumed coroutine throws.
 */
#include "core/task.h"

#include <algorithm>

#include "core/log.h"

namespace corvane {

bool Resumer::IsPending() const {
  const auto task = _task.lock();
  // The number tells waits apart: a resumer from wait 3 does nothing once the task stands at wait
  // 4.
  return task && task->_suspended && task->_wait == _wait;
}

bool Resumer::IsCancelled() const {
  const auto task = _task.lock();
  return !task || task->IsCancelled();
}

Segment Resumer::GetSegment() const {
  const auto task = _task.lock();
  return task ? task->GetSegment() : Segment::Update;
}

void Resumer::Resume() const {
  if (IsPending()) _task.lock()->Resume();
}

namespace detail {

Task::List& Task::Unfinished() {
  static auto& tasks = *new List;  // Never destroyed: statics that own routines stop them while the process exits.
  return tasks;
}

Task::~Task() {
  if (_error && !_errorSeen) Log::Exception(_error);
}

void Task::Begin(Kind kind, std::coroutine_handle<> frame, const Object* owner) {
  _kind = kind;
  _frame = frame;
  _listed = Unfinished().insert(Unfinished().end(), shared_from_this());
  if (owner) {
    _owner = owner->GetLife();
    _owner.Pin();
  }
}

void Task::Resume() {
  // Keeps the task alive if the coroutine ends during this call and its last other reference goes.
  const auto self = shared_from_this();
  _suspended = false;
  _frame.resume();
}

Resumer Task::Suspend() {
  _suspended = true;
  return {weak_from_this(), ++_wait};
}

void Task::Finish() {
  const auto self = shared_from_this();
  _done = true;
  _suspended = false;
  if (_frame) {
    // `_frame` is emptied before the destructors run, so a call that gets back here does not free
    // it twice.
    std::exchange(_frame, nullptr).destroy();
    Unfinished().erase(_listed);
  }
  if (_owner.IsSet()) std::exchange(_owner, {}).Unpin();

  // Waiters come last, when `IsDone` is already true and the frame is gone.
  for (const Resumer& waiter : std::exchange(_waiters, {})) waiter.Resume();
}

void Task::Cancel() {
  _cancelled = true;
  if (_suspended) Resume();
}

bool Task::IsCancelled() const {
  return _cancelled || (_owner.HasEnded() && !_outlivesOwner) ||
         std::ranges::any_of(_tokens, &CancellationToken::IsCancelled);
}

void Task::ThrowIfCancelled() const {
  if (IsCancelled()) throw Cancelled();
}

void Task::RethrowIfFailed() {
  _errorSeen = true;
  if (_error) std::rethrow_exception(_error);
}

void Task::CancelAsyncTasks(const Task* except) {
  for (const auto& task : Unfinished()) {
    if (task->_kind == Kind::Async && task.get() != except) task->_cancelled = true;
  }
}

void Task::CancelEverything() {
  for (const auto& task : Unfinished()) task->_cancelled = true;
}

bool Task::UnwindCancelled() {
  // Collected first, because resuming a task can remove it from the list being walked.
  std::vector<Resumer> cancelled;
  for (const auto& task : Unfinished()) {
    if (task->_suspended && task->IsCancelled()) cancelled.emplace_back(task, task->_wait);
  }
  for (const Resumer& task : cancelled) task.Resume();
  return !cancelled.empty();
}

}  // namespace detail
}  // namespace corvane
