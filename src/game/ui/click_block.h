#pragma once

#include <cstdint>
#include <exception>

#include "core/async.h"
#include "core/scope_exit.h"

namespace corvane::ui {

/// What keeps every KelmarButton from reacting: during a click and shortly after it, while the screen changes, and
/// over some requests. Each reason takes a `Hold` of its own, and the block stands while any hold or grace time does,
/// so one holder ending never lifts the block that another still needs. A restart clears it. Main thread only.
class ClickBlock {
 public:
  /// How long a release takes, which makes a double tap act once.
  static constexpr double GraceSeconds = 0.33;

  /// One reason for the block. Ending it (by `Release` or by going out of scope) lifts only this reason, after the
  /// grace time unless asked otherwise. A hold from before a reset is spent.
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&& other) noexcept;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold() { Release(); }

    void Release(bool instant = false);
    /// Whether the hold still blocks.
    explicit operator bool() const;

   private:
    friend class ClickBlock;
    explicit Hold(std::uint64_t generation) : _generation(generation) {}

    /// The start of the block's state that the hold belongs to; 0 for none.
    std::uint64_t _generation = 0;
  };

  static bool Block();
  /// Blocks until the hold ends. While time is paused it holds nothing, so that every tap goes through, and leaves the
  /// holds of others as they are.
  [[nodiscard]] static Hold Take();
  /// Clears every hold and grace time at once; the holds still out are spent.
  static void ResetBlock();

  /// Holds the block until the task has ended, then lifts this hold at once. A failure is logged as an error and,
  /// like a cancellation, gives a default result.
  template <class T>
  static Async<T> SetBlockAsync(Async<T> awaited) {
    Hold hold = Acquire();
    const ScopeExit release([&hold] { hold.Release(true); });
    try {
      co_return co_await awaited;
    } catch (const Cancelled&) {
    } catch (const std::exception& error) {
      Report(error);
    }
    co_return T();
  }

 private:
  /// A hold taken whether or not time is paused.
  static Hold Acquire();
  static void Report(const std::exception& error);
};

}  // namespace corvane::ui
