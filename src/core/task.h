#pragma once

// What `Async` and `Routine` have in common. Only code that defines a new kind of wait needs this header.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <list>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/cancellation.h"
#include "core/object.h"

namespace corvane {

/// The places in a frame at which a coroutine can be resumed, in their order.
enum class Segment : std::uint8_t { FixedUpdate, Update, SlowUpdate, LateUpdate, EndOfFrame };

namespace detail {
class Task;
}

/// The right to resume a coroutine from one particular wait. It lapses when the coroutine moves on or ends.
class Resumer {
 public:
  Resumer(std::weak_ptr<detail::Task> task, std::uint32_t wait) : _task(std::move(task)), _wait(wait) {}

  bool IsPending() const;
  /// Whether the coroutine will throw `Cancelled` when it is resumed.
  bool IsCancelled() const;
  Segment GetSegment() const;
  void Resume() const;

 private:
  std::weak_ptr<detail::Task> _task;
  std::uint32_t _wait;
};

/// What can stand after `co_await`. `Suspend` must not resume the coroutine before it returns.
template <class T>
concept Awaitable = requires(T wait, Resumer resumer) {
  { wait.Ready() } -> std::convertible_to<bool>;
  wait.Suspend(resumer);
  wait.Result();
};

namespace detail {

/// The state of one coroutine, shared by its frame and by the handles that refer to it.
class Task : public std::enable_shared_from_this<Task> {
 public:
  enum class Kind : std::uint8_t { Async, Routine };

  Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  /// Logs a failure that nobody has seen.
  ~Task();

  void Begin(Kind kind, std::coroutine_handle<> frame, const Object* owner);
  /// Runs the coroutine up to its next wait.
  void Resume();
  Resumer Suspend();
  void Fail(std::exception_ptr error) { _error = std::move(error); }
  /// Frees the frame, if there is one, and resumes those who wait for the result.
  void Finish();

  /// A waiting coroutine unwinds now; a running one at its next wait.
  void Cancel();
  void CancelWith(CancellationToken token) { _tokens.push_back(std::move(token)); }
  void OutliveOwner() { _outlivesOwner = true; }
  bool IsCancelled() const;
  void ThrowIfCancelled() const;

  bool IsDone() const { return _done; }
  bool HasFailed() const { return _error != nullptr; }
  void AddWaiter(Resumer waiter) { _waiters.push_back(std::move(waiter)); }
  void RethrowIfFailed();

  Segment GetSegment() const { return _segment; }
  void SetSegment(Segment segment) { _segment = segment; }

  /// Marks every unfinished `Async` but one as cancelled.
  static void CancelAsyncTasks(const Task* except);
  /// Marks every unfinished coroutine as cancelled.
  static void CancelEverything();
  /// Unwinds the waiting coroutines that are cancelled. Returns whether there was any.
  static bool UnwindCancelled();

 private:
  friend Resumer;
  using List = std::list<std::shared_ptr<Task>>;
  static List& Unfinished();

  std::coroutine_handle<> _frame;
  List::iterator _listed;
  Life _owner;
  std::vector<CancellationToken> _tokens;
  std::vector<Resumer> _waiters;
  std::exception_ptr _error;
  std::uint32_t _wait = 0;
  Kind _kind = Kind::Async;
  Segment _segment = Segment::Update;
  bool _suspended = false;
  bool _cancelled = false;
  bool _outlivesOwner = false;
  bool _done = false;
  bool _errorSeen = false;
};

/// Something that is awaited to change the awaiting task itself; it never waits.
template <class T>
concept TaskOption = requires(T option, Task& task) { option.Apply(task); };

template <class T>
inline constexpr bool IsView = std::is_pointer_v<T>;
template <class Char>
inline constexpr bool IsView<std::basic_string_view<Char>> = true;
template <class T, std::size_t Extent>
inline constexpr bool IsView<std::span<T, Extent>> = true;

template <class T>
concept OwnsItsValue = !std::is_reference_v<T> && !IsView<std::remove_cv_t<T>>;

template <class T>
concept OwnerParameter = std::is_lvalue_reference_v<T> && std::derived_from<std::remove_cvref_t<T>, Object>;

/// A coroutine outlives its call, so its parameters must hold their own values. Only the first, the object of a
/// method, may be a reference: to an `Object`, or to something without state, such as a lambda without captures.
template <class... Parameters>
struct CheckedParameters {};

template <class First, class... Rest>
struct CheckedParameters<First, Rest...> {
  // In a function body, which is instantiated late: a lambda's type is incomplete while its own body is compiled.
  static void Check() {
    static_assert(OwnsItsValue<First> || OwnerParameter<First> ||
                      (std::is_reference_v<First> && std::is_empty_v<std::remove_cvref_t<First>>),
                  "a coroutine must be a method of an Object, a function of values or a lambda without captures");
    static_assert((OwnsItsValue<Rest> && ...),
                  "a coroutine takes its parameters by value: no references, pointers or views");
  }
  using Instantiated = std::integral_constant<void (*)(), &Check>;
};

class PromiseBase {
 public:
  template <class Wait>
  struct Awaiter {
    bool await_ready() const {
      Awaiting.ThrowIfCancelled();
      return Awaited.Ready();
    }
    void await_suspend(std::coroutine_handle<>) const { Awaited.Suspend(Awaiting.Suspend()); }
    decltype(auto) await_resume() const {
      Awaiting.ThrowIfCancelled();
      return Awaited.Result();
    }

    Wait& Awaited;
    Task& Awaiting;
  };

  struct FinalAwaiter : std::suspend_always {
    // Finishing resumes the waiters, which keep any exception in their own tasks.
    // NOLINTNEXTLINE(bugprone-exception-escape)
    void await_suspend(std::coroutine_handle<>) const noexcept { Ending.Finish(); }
    Task& Ending;
  };

  template <Awaitable Wait>
  Awaiter<std::remove_reference_t<Wait>> await_transform(Wait&& wait) const {
    return {wait, *_task};
  }

  template <TaskOption Option>
  std::suspend_never await_transform(Option option) const {
    option.Apply(*_task);
    return {};
  }

  FinalAwaiter final_suspend() const noexcept { return {{}, *_task}; }
  void unhandled_exception() const { _task->Fail(std::current_exception()); }

 protected:
  explicit PromiseBase(std::shared_ptr<Task> task) : _task(std::move(task)) {}

  static const Object* OwnerOf() { return nullptr; }
  template <class First, class... Rest>
  static const Object* OwnerOf(const First& first, const Rest&...) {
    if constexpr (std::derived_from<First, Object>) {
      return &first;
    } else {
      return nullptr;
    }
  }

  std::shared_ptr<Task> _task;
};

}  // namespace detail
}  // namespace corvane
