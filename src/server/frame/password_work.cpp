/*
 * Checks and makes password hashes, on worker threads if there are some. Submit queues work under
 * a ticket, a worker takes it and hashes it, and the result waits until TakeFinished collects it.
 * One mutex guards both lists.
 */
#include "server/frame/password_work.h"

#include <tuple>

#include "platform/crypto.h"

namespace corvane::server {

namespace {

/// Made where it is first needed, which is a worker's thread when there are workers.
const std::string& DecoyHash() {
  // The language lets one thread make the static value while others that need it wait.
  static const std::string decoy = platform::HashPassword(platform::ToHex(platform::SecureRandomBytes(16)));
  return decoy;
}

}  // namespace

PasswordResult DoPasswordWork(const PasswordWork& work) {
  if (work.Decoy) {
    std::ignore = platform::VerifyPassword(work.Password, DecoyHash());
    return {};
  }
  if (work.Hash.empty()) return {.NewHash = platform::HashPassword(work.Password)};
  return {.Matches = platform::VerifyPassword(work.Password, work.Hash), .CheckedHash = work.Hash};
}

PasswordWorkers::PasswordWorkers(size_t threads) {
  _threads.reserve(threads);
  // A thread may run at once; the mutex and lists it uses are declared before _threads and so
  // already exist.
  for (size_t i = 0; i < threads; ++i) _threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

PasswordWorkers::~PasswordWorkers() {
  for (std::jthread& thread : _threads) thread.request_stop();
  _wake.notify_all();
  _threads.clear();
}

void PasswordWorkers::Submit(uint64_t ticket, PasswordWork work) {
  if (_threads.empty()) {
    _finished.emplace_back(ticket, DoPasswordWork(work));
    return;
  }
  {
    const std::scoped_lock lock(_mutex);
    _waiting.emplace_back(ticket, std::move(work));
  }
  // Notified after the lock is released, so the woken worker need not wait for it.
  _wake.notify_one();
}

std::vector<std::pair<uint64_t, PasswordResult>> PasswordWorkers::TakeFinished() {
  const std::scoped_lock lock(_mutex);
  // Leaves an empty list behind, so each result is handed out once. With several workers, the
  // order is that of finishing.
  return std::exchange(_finished, {});
}

void PasswordWorkers::Serve(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (_wake.wait(lock, stop, [this] { return !_waiting.empty(); })) {
    auto [ticket, work] = std::move(_waiting.front());
    _waiting.pop_front();
    // The slow hash runs without the mutex, so submitting, collecting and the other workers go on.
    // It is taken again before _finished is touched.
    lock.unlock();
    PasswordResult result = DoPasswordWork(work);
    lock.lock();
    _finished.emplace_back(ticket, std::move(result));
  }
}

}  // namespace corvane::server
