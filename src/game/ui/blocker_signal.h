#pragma once

#include <string>

namespace corvane::ui {

enum class BlockerSource { Backend, Device, Both };
enum class BlockerStatus { Loading, Failed, Complete };

/// Reports that work which blocks input has begun or ended. Known as `Blocker::Signal`.
struct BlockerSignal {
  BlockerSource Source = BlockerSource::Device;
  BlockerStatus Status = BlockerStatus::Loading;
  /// Pairs a report that hid the spinner with the one that shows it again.
  std::string Caller;
  /// A start that is not counted, or the end of one.
  bool IgnoreBlocker = false;
  bool ShowGraphic = true;
};

}  // namespace corvane::ui
