#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/async.h"
#include "core/scheduler.h"

namespace corvane {

/// The threads behind `RunOnWorker`, owned by the scheduler. They are started as they are needed.
class Workers {
 public:
  /// Made, finished and destroyed on the main thread; only `Work` runs on another.
  class Job {
   public:
    virtual ~Job() = default;
    virtual void Work() noexcept = 0;
    virtual void Finish() = 0;
  };

  Workers();
  /// Waits for the jobs under way and drops the rest.
  ~Workers();

  void Submit(std::unique_ptr<Job> job);
  void WaitUntilIdle();
  /// Whether a job is waiting, under way, or done and not yet finished.
  bool IsBusy() const;
  /// Called on the worker's thread as each job is done, so that a resting frame loop wakes for its result. Set it
  /// while no job is under way.
  void SetOnDone(std::function<void()> onDone);
  /// Finishes the jobs that are done.
  void DeliverResults();

 private:
  class Pool;
  std::unique_ptr<Pool> _pool;
};

/// Runs `work` on another thread; its result or exception arrives on the main thread at the start of a later frame.
/// `work` must hold copies of all it needs: it never touches an `Object`, a `Ref` or a `Callback`.
template <class Function, class T = std::invoke_result_t<Function&>>
Async<T> RunOnWorker(Function work) {
  struct FunctionJob final : Workers::Job {
    explicit FunctionJob(Function function) : Body(std::move(function)) {}

    void Work() noexcept override {
      try {
        if constexpr (std::is_void_v<T>) {
          Body();
          Value.emplace();
        } else {
          Value.emplace(Body());
        }
      } catch (...) {
        Error = std::current_exception();
      }
    }
    void Finish() override { Value ? Done.Resolve(std::move(*Value)) : Done.Reject(Error); }

    Function Body;
    std::optional<detail::Stored<T>> Value;
    std::exception_ptr Error;
    Completion<T> Done;
  };

  auto job = std::make_unique<FunctionJob>(std::move(work));
  Async<T> result = job->Done.Task();
  Scheduler::Current().GetWorkers().Submit(std::move(job));
  return result;
}

}  // namespace corvane
