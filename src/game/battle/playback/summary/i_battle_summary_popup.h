#pragma once

namespace corvane::battle {

/// The player's past arena battles, as the arena screen that carries the panel drives it.
class IBattleSummaryPopup {
 public:
  virtual ~IBattleSummaryPopup() = default;

  /// Fetches the list, unless a fetch is under way.
  virtual void GetSummaries() = 0;
  virtual void Close() = 0;
};

}  // namespace corvane::battle
