#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ui/header/header_signals.h"

namespace corvane::ui {

/// The named steps that led from the lounge to where the player is. It never loses its first step.
class BackstepPath {
 public:
  explicit BackstepPath(HeaderBackstepSignal first) : _steps{std::move(first)} {}

  /// A step whose name is on the path replaces that one where it stands, and the steps after it go: the player has
  /// come back to that screen, so what came after it is no longer the way there. A new step settles the path: what the
  /// last cut took can no longer be given back.
  void Push(const HeaderBackstepSignal& step) {
    _cut.reset();
    const auto known = std::ranges::find(_steps, step.StateName, &HeaderBackstepSignal::StateName);
    if (known == _steps.end()) {
      _steps.push_back(step);
    } else {
      *known = step;
      _steps.erase(known + 1, _steps.end());
    }
  }

  /// Unless silent, runs the action of the step that is then the last.
  void Pop(bool silent) {
    _cut = _steps;
    if (Depth() > 0) _steps.pop_back();
    if (!silent) Current().BackstepAction();
  }

  /// Nothing when no step past the first has this name.
  void Remove(std::string_view name) {
    const auto known = std::ranges::find(_steps.begin() + 1, _steps.end(), name, &HeaderBackstepSignal::StateName);
    if (known != _steps.end()) _steps.erase(known);
  }

  void Reset() {
    _cut = _steps;
    _steps.resize(1);
  }

  /// Gives back every step that the last pop or reset took, as long as no step came since; runs no action.
  void Restore() {
    if (_cut) _steps = *std::exchange(_cut, std::nullopt);
  }

  /// How many steps lie beyond the first.
  std::size_t Depth() const { return _steps.size() - 1; }
  const HeaderBackstepSignal& Current() const { return _steps.back(); }
  /// Only at a depth of one or more.
  const HeaderBackstepSignal& Previous() const { return _steps.at(Depth() - 1); }

 private:
  std::vector<HeaderBackstepSignal> _steps;
  /// The path as it stood before the last pop or reset.
  std::optional<std::vector<HeaderBackstepSignal>> _cut;
};

}  // namespace corvane::ui
