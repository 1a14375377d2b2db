/*
 * Combines tasks that are already running, either by awaiting them in turn or by letting them race
 * to settle one shared Completion.
 */
#include "core/async.h"

namespace corvane {
namespace {

Async<> ReportEnd(Async<> task, std::size_t index, Completion<std::size_t> first) {
  try {
    co_await task;
    first.Resolve(index);
  } catch (...) {
    // Once the race is decided, a later failure is rethrown, so it ends in the log instead of
    // vanishing.
    if (first.IsDone()) throw;
    first.Reject(std::current_exception());
  }
}

}  // namespace

Async<> WhenAll(std::vector<Async<>> tasks) {
  for (const auto& task : tasks) co_await task;
}

Async<std::size_t> WhenAny(std::vector<Async<>> tasks) {
  Completion<std::size_t> first;
  for (std::size_t i = 0; i < tasks.size(); ++i) ReportEnd(tasks[i], i, first).Forget();
  return first.Task();
}

}  // namespace corvane
