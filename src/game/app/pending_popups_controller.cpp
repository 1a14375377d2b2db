/*
 * Walks the lounge popups in order of precedence and stops at the first that shows something. That
 * popup gets `ShowPendingPopups` itself as its callback, so each step starts over with the
 * tutorial and lounge checks and a fresh list. The chain ends when no popup has anything to show
 * or the player has left the lounge.
 */
#include "game/app/pending_popups_controller.h"

#include <algorithm>

#include "core/container.h"
#include "core/log.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::app {

PendingPopupsController::PendingPopupsController(Ref<Container> container, tutorial::IFTUEController& tutorial,
                                                 Lazy<IViewController> views)
    : _container(std::move(container)), _tutorial(tutorial), _views(std::move(views)) {}

void PendingPopupsController::ShowPendingPopups() {
  if (_tutorial.TutorialIsInProgress()) {
    // `std::exchange` returns the old flag, so repeated calls during one tutorial subscribe only
    // once.
    if (!std::exchange(_waitingForTutorialToFinish, true))
      _tutorial.OnChangedTutorialExited += {this, &PendingPopupsController::OnTutorialExited};
    return;
  }
  if (_views->CurrentState() != States::Lounge) {
    Log::Warning("We are not in lounge => ignoring...");
    return;
  }
  // Resolved here, not at construction: a popup may itself need this controller.
  std::vector<Ref<ILoungePopup>> popups = _container->ResolveAll<ILoungePopup>();
  std::ranges::sort(popups, {}, [](const Ref<ILoungePopup>& popup) { return popup->Kind(); });
  for (const Ref<ILoungePopup>& popup : popups) {
    if (popup->TryShow({this, &PendingPopupsController::ShowPendingPopups})) return;
  }
}

void PendingPopupsController::OnTutorialExited() {
  // Unsubscribed and cleared before the next call, which may find a tutorial in progress and
  // subscribe again.
  _tutorial.OnChangedTutorialExited.RemoveAll(*this);
  _waitingForTutorialToFinish = false;
  ShowPendingPopups();
}

}  // namespace corvane::app
