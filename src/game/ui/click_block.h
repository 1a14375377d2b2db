#pragma once

#include <exception>
#include <type_traits>

#include "core/async.h"
#include "core/scope_exit.h"

namespace corvane::ui {

/// The one flag that keeps every KelmarButton from reacting: during a click and shortly after it, while the screen
/// changes, and over some requests. It is never set while time is paused, and a restart clears it.
class ClickBlock {
 public:
  /// How long a release takes, which makes a double tap act once.
  static constexpr double GraceSeconds = 0.33;

  static bool Block();
  /// Sets the block, or releases it after the grace time. Ignored while a release is pending.
  static void SetBlock(bool flag, bool instant = false);
  /// Clears the block at once and forgets a pending release.
  static void ResetBlock();

  /// Holds the block until the task has ended. A failure is logged as an error and, like a cancellation, gives a
  /// default result.
  template <class T>
  static Async<T> SetBlockAsync(Async<T> awaited) {
    Force(true);
    const ScopeExit release([] { Force(false); });
    try {
      co_return co_await awaited;
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
      Report(error);
    }
    co_return T();
  }

 private:
  static void Force(bool flag);
  static void Report(const std::exception& error);
};

}  // namespace corvane::ui
