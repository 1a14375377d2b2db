/*
 * Turns a click into a request for another screen. Switch decides whether the click counts, and
 * Activate sends the signals, after a frame's wait if so configured. The screen itself is changed
 * by whoever handles ChangeViewSignal.
 */
#include "game/ui/menu/switch_state.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "game/app/i_view_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/kelmar_button.h"

namespace corvane::ui {

CORVANE_COMPONENT(SwitchState);

void SwitchState::Describe(Fields<SwitchState>& f) {
  f("targetState", &SwitchState::_targetState).Required();
  f("parameters", &SwitchState::_parameters);
  f("resetBackstepOnClick", &SwitchState::_resetBackstepOnClick);
  f("triggerNextFrame", &SwitchState::_triggerNextFrame);
  f("tutorialOnlyInState", &SwitchState::_tutorialOnlyInState);
}

void SwitchState::Awake() {
  GetComponent<engine::Button>()->OnClick += {this, &SwitchState::Switch};
}

bool SwitchState::LeadsToCurrentScreen() const {
  return _viewController->CurrentState() == _targetState;
}

void SwitchState::Switch() {
  if (LeadsToCurrentScreen()) {
    return Log::Info("SwitchState: Attempting to switch form {0} to {0} => Ignoring..", EnumName(_targetState));
  }
  const auto ftue = _ftueController.TryGet();
  const bool restricted =
      ftue && ftue->TutorialIsInProgress() && _tutorialOnlyInState != tutorial::ETutorialState::None;
  // A button tied to a phase is dead in every other phase, but only while a tutorial runs; outside
  // one it works normally.
  if (restricted && _tutorialOnlyInState != ftue->TutorialState()) return;
  // While an earlier click still waits for its frame, further ones are dropped, so the signals go
  // out once.
  if (_switching.IsDone()) _switching = Activate();
}

Async<> SwitchState::Activate() {
  if (_triggerNextFrame) co_await NextFrame();
  // The reset goes out before the request, so it is fired while the old screen is still the
  // current one.
  if (_resetBackstepOnClick) _signalBus->Fire(HeaderBackstepResetSignal{.UntilScreenChanges = true});
  _signalBus->Fire(app::ChangeViewSignal{_targetState, _parameters.empty() ? app::ViewData() : _parameters});
}

}  // namespace corvane::ui
