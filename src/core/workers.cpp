/*
 * Runs jobs on a few threads and hands them back for delivery. A job goes from `_waiting` through
 * one thread to `_done`, and `DeliverResults` takes it from there and finishes it. One mutex
 * guards the pool's state and is let go while a job works, so that jobs run side by side.
 */
#include "core/workers.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace corvane {

class Workers::Pool {
 public:
  /// By order of submission, so that a simulated run repeats exactly whichever thread is faster.
  using Jobs = std::map<std::uint64_t, std::unique_ptr<Job>>;

  ~Pool() {
    {
      const std::scoped_lock lock(_mutex);
      _stopping = true;
    }
    _submitted.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  void Submit(std::unique_ptr<Job> job) {
    const std::scoped_lock lock(_mutex);
    _waiting.emplace(_nextNumber++, std::move(job));
    // A thread is added when jobs outnumber threads: with one thread idle, 1 + 0 > 1 fails and it
    // is reused; with it busy, 1 + 1 > 1 starts a second.
    if (_waiting.size() + _working > _threads.size() && _threads.size() < MostThreads) {
      _threads.emplace_back(&Pool::Serve, this);
    }
    _submitted.notify_one();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [this] { return _waiting.empty() && _working == 0; });
  }

  bool IsBusy() {
    const std::scoped_lock lock(_mutex);
    return !_waiting.empty() || _working > 0 || !_done.empty();
  }

  void SetOnDone(std::function<void()> onDone) {
    const std::scoped_lock lock(_mutex);
    _onDone = std::move(onDone);
  }

  Jobs TakeDone() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_done, {});
  }

 private:
  // Enough that a few slow web requests do not hold up decoding.
  static constexpr std::size_t MostThreads = 6;

  void Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
      _submitted.wait(lock, [this] { return _stopping || !_waiting.empty(); });
      if (_stopping) return;
      // Taking the map node keeps the job's number, which sorts it in `_done`.
      auto job = _waiting.extract(_waiting.begin());
      ++_working;
      lock.unlock();
      job.mapped()->Work();
      lock.lock();
      --_working;
      _done.insert(std::move(job));
      _finished.notify_all();
      // The mutex is held here, so the callback must not call into the pool, which would lock it
      // again.
      if (_onDone) _onDone();
    }
  }

  std::mutex _mutex;
  std::condition_variable _submitted;
  std::condition_variable _finished;
  Jobs _waiting;
  Jobs _done;
  std::uint64_t _nextNumber = 0;
  std::size_t _working = 0;
  bool _stopping = false;
  std::function<void()> _onDone;
  std::vector<std::thread> _threads;
};

Workers::Workers() : _pool(std::make_unique<Pool>()) {}
Workers::~Workers() = default;

void Workers::Submit(std::unique_ptr<Job> job) {
  _pool->Submit(std::move(job));
}
void Workers::WaitUntilIdle() {
  _pool->WaitUntilIdle();
}

bool Workers::IsBusy() const {
  return _pool->IsBusy();
}

void Workers::SetOnDone(std::function<void()> onDone) {
  _pool->SetOnDone(std::move(onDone));
}

void Workers::DeliverResults() {
  // `TakeDone` has released the mutex by now, so a `Finish` may submit another job.
  for (const auto& [number, job] : _pool->TakeDone()) job->Finish();
}

}  // namespace corvane
