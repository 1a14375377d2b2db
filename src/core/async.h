#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/cancellation.h"
#include "core/task.h"

namespace corvane {

template <class T = void>
class Async;
template <class T = void>
class Completion;

namespace detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskOf : Task {
  std::optional<Stored<T>> Value;
};

template <class T>
struct ReturningPromise : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) const { static_cast<TaskOf<T>&>(*_task).Value.emplace(std::move(value)); }
};

template <>
struct ReturningPromise<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() const {}
};

template <class T>
class AsyncPromise : public ReturningPromise<T> {
 public:
  template <class... Parameters>
  explicit AsyncPromise(const Parameters&... parameters) : ReturningPromise<T>(std::make_shared<TaskOf<T>>()) {
    this->_task->Begin(Task::Kind::Async, std::coroutine_handle<AsyncPromise>::from_promise(*this),
                       PromiseBase::OwnerOf(parameters...));
  }

  Async<T> get_return_object() const { return Async<T>(std::static_pointer_cast<TaskOf<T>>(this->_task)); }
  std::suspend_never initial_suspend() const noexcept { return {}; }
};

}  // namespace detail

/// The awaitable task. Main thread only; the waits are in core/waits.h.
///
///     Async<bool> Shop::Buy(std::string productId) {   // parameters by value, always
///       const auto answer = co_await _module.Purchase(productId);
///       co_return !answer.Error;
///     }
///
/// It starts at once, runs to its first real wait, and runs on whether or not anyone awaits it. A method of an
/// `Object` belongs to that object: once it is destroyed the wait throws `Cancelled`, by the end of that frame at the
/// latest and while the object's memory is still there, so scope guards may touch it. Awaiting a cancelled task throws
/// `Cancelled` too. Any other exception goes to the awaiter, or else to the log. Copies refer to the same task, and
/// each may be awaited.
template <class T>
class [[nodiscard]] Async {
 public:
  /// A task that has already ended, with a default result.
  Async() = default;

  static Async Completed(detail::Stored<T> value = {}) {
    Completion<T> completion;
    completion.Resolve(std::move(value));
    return completion.Task();
  }

  /// Says that nobody waits for this task.
  void Forget() const {}

  bool IsDone() const { return !_task || _task->IsDone(); }
  bool Succeeded() const { return !_task || (_task->IsDone() && !_task->HasFailed()); }

  bool Ready() const { return IsDone(); }
  void Suspend(Resumer resumer) const { _task->AddWaiter(std::move(resumer)); }

  /// The result of a task that is done; rethrows its failure. A result that cannot be copied is given out once.
  T Result() const {
    if (_task) _task->RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::is_default_constructible_v<T>) {
        if (!_task) return T();
      }
      if (!_task || !_task->Value) throw MissingObject("the result of an unfinished task was used");
      if constexpr (std::is_copy_constructible_v<T>) {
        return *_task->Value;
      } else {
        return std::move(*_task->Value);
      }
    }
  }

 private:
  friend detail::AsyncPromise<T>;
  friend Completion<T>;
  explicit Async(std::shared_ptr<detail::TaskOf<T>> task) : _task(std::move(task)) {}

  std::shared_ptr<detail::TaskOf<T>> _task;
};

/// The other end of an `Async` that is not a coroutine: it turns a callback into something to await.
/// Copies share one result; the first to give it wins, and the awaiters resume within that call.
template <class T>
class Completion {
 public:
  Async<T> Task() const { return Async<T>(_task); }
  bool IsDone() const { return _task->IsDone(); }

  void Resolve(detail::Stored<T> value = {}) const {
    if (IsDone()) return;
    _task->Value.emplace(std::move(value));
    _task->Finish();
  }
  void Reject(std::exception_ptr error) const {
    if (IsDone()) return;
    _task->Fail(std::move(error));
    _task->Finish();
  }
  void Cancel() const { Reject(std::make_exception_ptr(Cancelled())); }

 private:
  std::shared_ptr<detail::TaskOf<T>> _task = std::make_shared<detail::TaskOf<T>>();
};

/// `co_await OutliveOwner();` lets this one coroutine go on after its object is destroyed, and keeps the object's
/// memory for it. A restart still cancels it.
struct OutliveOwner {
  void Apply(detail::Task& task) const { task.OutliveOwner(); }
};

/// `co_await CancelWith(token);` ends this coroutine at a later wait once the token is cancelled.
struct CancelWith {
  CancellationToken Token;
  void Apply(detail::Task& task) const { task.CancelWith(Token); }
};

/// `co_await CancelOtherTasks();` cancels every `Async` that exists, except the awaiting one. For the restart.
struct CancelOtherTasks {
  void Apply(detail::Task& task) const { detail::Task::CancelAsyncTasks(&task); }
};

}  // namespace corvane

template <class T, class... Parameters>
struct std::coroutine_traits<corvane::Async<T>, Parameters...> : corvane::detail::CheckedParameters<Parameters...> {
  using promise_type = corvane::detail::AsyncPromise<T>;
};

namespace corvane {

/// Ends when all of the tasks have, with their results in order.
template <class T>
Async<std::vector<T>> WhenAll(std::vector<Async<T>> tasks) {
  std::vector<T> results;
  results.reserve(tasks.size());
  for (const auto& task : tasks) results.push_back(co_await task);
  co_return results;
}

Async<> WhenAll(std::vector<Async<>> tasks);

/// Ends when the first of the tasks does, with its index.
Async<std::size_t> WhenAny(std::vector<Async<>> tasks);

}  // namespace corvane
