#pragma once

#include <vector>

#include "game/app/view_signals.h"

namespace corvane::app {

/// The last accepted request, and the screens that `Previous` leads back through. A part of the screen controller.
class ViewHistory {
 public:
  explicit ViewHistory(States first) : _current{.State = first, .Force = true} {}

  const ChangeViewSignal& Current() const { return _current; }
  /// Oldest first, each as it was requested.
  const std::vector<ChangeViewSignal>& Entries() const { return _entries; }
  /// The state of the last entry, or `None`.
  States LastState() const { return _entries.empty() ? States::None : _entries.back().State; }

  /// Makes an accepted request the current one. `goingBack`: it is the last entry, asked for through `Previous`.
  void Enter(ChangeViewSignal request, bool goingBack);

 private:
  ChangeViewSignal _current;
  std::vector<ChangeViewSignal> _entries;
  /// Stays set across a screen that records nothing, so that the next switch takes that screen's entry away.
  bool _previousTrigger = false;
};

}  // namespace corvane::app
