/*
 * Updates the way back before a request becomes the current one; a request for the current state
 * changes nothing.
 */
#include "game/app/views/view_history.h"

#include <algorithm>
#include <utility>

namespace corvane::app {

void ViewHistory::Enter(ChangeViewSignal request, bool goingBack) {
  const States target = request.State;
  if (target == _current.State) return;
  _previousTrigger |= goingBack;

  if (target != States::Source && target != States::Battle) {
    if (target == States::Login || target == States::Lounge) _entries.clear();
    if (std::exchange(_previousTrigger, false)) {
      if (!_entries.empty()) _entries.pop_back();
    } else {
      // With entries `Lounge`, `Character` and `Formation` as current, entering `Character` leaves
      // `Lounge`, `Formation`.
      const auto older = std::ranges::find(_entries, target, &ChangeViewSignal::State);
      if (older != _entries.end()) _entries.erase(older);
      _entries.push_back(_current);
    }
  }
  _current = std::move(request);
}

}  // namespace corvane::app
