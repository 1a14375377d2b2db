#pragma once

#include "core/event.h"

namespace corvane::battle {

/// Replays the record that the resource handler has loaded.
class IBattlePlaybackController {
 public:
  virtual ~IBattlePlaybackController() = default;

  /// The battle screen has made the status cards of this battle.
  virtual bool HasStatusCards() const = 0;
  /// Prepares guards, cards and totals.
  virtual void LoadBattle() = 0;
  virtual void SetHealthText() = 0;
  virtual void Play(int round, int turn) = 0;

  /// A replay has ended and been unloaded.
  Event<> OnPlaybackCompleted;
};

}  // namespace corvane::battle
