#pragma once

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

#include "core/task.h"

namespace corvane {

/// Refers to a routine that was started. It owns nothing; a default handle refers to none.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Task> task) : _task(std::move(task)) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

  /// Unwinds the routine and those nested in it. A routine that stops itself runs on to its next wait.
  void Stop() const;

  /// Awaiting a handle waits until the routine has ended, however it ends.
  bool Ready() const { return !IsRunning(); }
  void Suspend(Resumer resumer) const;
  void Result() const {}

 private:
  std::weak_ptr<detail::Task> _task;
};

/// The stoppable kind of coroutine, with the same waits and parameter rules as `Async`.
///
/// Calling the function does nothing yet. Either a `RoutineGroup` (a component's, or the scheduler's) starts it, or
/// another coroutine awaits it, in which case it is nested: it runs in the awaiter's segment and stops with it.
class [[nodiscard]] Routine {
 public:
  class Promise : public detail::PromiseBase {
   public:
    template <class... Parameters>
    explicit Promise(const Parameters&... parameters) : PromiseBase(std::make_shared<detail::Task>()) {
      _task->Begin(detail::Task::Kind::Routine, std::coroutine_handle<Promise>::from_promise(*this),
                   OwnerOf(parameters...));
    }

    Routine get_return_object() const { return Routine(_task); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    void return_void() const {}

    using PromiseBase::await_transform;
    Awaiter<Routine> await_transform(Routine&& nested) const {
      nested._task->SetSegment(_task->GetSegment());
      return {nested, *_task};
    }
  };

  Routine(Routine&& other) noexcept : _task(std::move(other._task)), _started(other._started) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  bool Ready();
  void Suspend(Resumer resumer) const { _task->AddWaiter(std::move(resumer)); }
  void Result() const { _task->RethrowIfFailed(); }

 private:
  friend class RoutineGroup;
  explicit Routine(std::shared_ptr<detail::Task> task) : _task(std::move(task)) {}

  std::shared_ptr<detail::Task> _task;
  bool _started = false;
};

/// Owns running routines, and stops them when asked or when it goes. An exception of theirs goes to the log.
class RoutineGroup {
 public:
  RoutineGroup() = default;
  RoutineGroup(const RoutineGroup&) = delete;
  RoutineGroup& operator=(const RoutineGroup&) = delete;
  ~RoutineGroup() { StopAll(); }

  /// Runs the first step at once; the following ones come in `segment`.
  RoutineHandle Start(Routine routine, Segment segment = Segment::Update);
  void StopAll();

 private:
  std::vector<RoutineHandle> _routines;
};

}  // namespace corvane

template <class... Parameters>
struct std::coroutine_traits<corvane::Routine, Parameters...> : corvane::detail::CheckedParameters<Parameters...> {
  using promise_type = corvane::Routine::Promise;
};
