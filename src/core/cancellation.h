#pragma once

#include <exception>
#include <memory>

namespace corvane {

/// Unwinds a task whose owner is gone or which was told to stop. It is never logged.
class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled"; }
};

/// Tells whether its source was cancelled. A default token never is. Main thread only.
///
/// A member coroutine needs no token to end with its object or at a restart; `co_await CancelWith(token)` gives it a
/// further reason.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const { return _cancelled && *_cancelled; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}

  std::shared_ptr<const bool> _cancelled;
};

class CancellationSource {
 public:
  void Cancel() { *_cancelled = true; }
  bool IsCancelled() const { return *_cancelled; }
  CancellationToken Token() const { return CancellationToken(_cancelled); }

  /// Cancels the tokens given out so far and returns a fresh one: the newest piece of work wins.
  CancellationToken Renew() {
    Cancel();
    _cancelled = std::make_shared<bool>(false);
    return Token();
  }

 private:
  std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

}  // namespace corvane
