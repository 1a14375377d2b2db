#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace corvane::server {

/// A password to check against a stored hash, or, without one, to hash anew. A decoy is checked against a hash of
/// nothing known, which takes as long as checking a real one and never matches.
struct PasswordWork {
  std::string Password;
  std::string Hash;
  bool Decoy = false;
};

struct PasswordResult {
  /// Whether the password matches CheckedHash, the hash that it was checked against.
  bool Matches = false;
  std::string CheckedHash;
  std::string NewHash;
};

[[nodiscard]] PasswordResult DoPasswordWork(const PasswordWork& work);

/// Hashes passwords on threads of their own, so that the slow hash of one player's sign-in holds up nobody else.
/// Without threads, each piece of work is done within Submit, on the caller's thread.
class PasswordWorkers {
 public:
  explicit PasswordWorkers(size_t threads);
  /// Finishes the work under way and drops the rest.
  ~PasswordWorkers();
  PasswordWorkers(const PasswordWorkers&) = delete;
  PasswordWorkers& operator=(const PasswordWorkers&) = delete;

  void Submit(uint64_t ticket, PasswordWork work);
  /// The work done since the last call, by ticket.
  [[nodiscard]] std::vector<std::pair<uint64_t, PasswordResult>> TakeFinished();

 private:
  void Serve(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _wake;
  std::deque<std::pair<uint64_t, PasswordWork>> _waiting;
  std::vector<std::pair<uint64_t, PasswordResult>> _finished;
  std::vector<std::jthread> _threads;
};

}  // namespace corvane::server
