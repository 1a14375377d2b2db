#include "game/backend/account/screens/login_view_panel.h"

#include "core/scope_exit.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"

namespace corvane::backend {
namespace {

/// A fade clears it however it ends, so a restart finds nothing to reset.
bool isInTransition = false;

}  // namespace

CORVANE_COMPONENT(LoginViewPanel);

void LoginViewPanel::Describe(Fields<LoginViewPanel>& f) {
  f("transitionTime", &LoginViewPanel::_transitionTime);
  f.Operation("Show", &LoginViewPanel::Show);
  f.Operation("Hide", &LoginViewPanel::Hide);
}

Routine LoginViewPanel::ToggleShow(bool show) {
  const auto group = GetComponent<engine::CanvasGroup>();
  group->SetInteractable(false);
  co_await WaitWhile([] { return isInTransition; });
  isInTransition = true;
  const ScopeExit done([] { isInTransition = false; });

  const float seconds = show ? _transitionTime : _transitionTime / 2;
  engine::Tween::Alpha(group, show ? 1 : 0, seconds);
  co_await Delay(seconds);
  group->SetInteractable(show);
}

}  // namespace corvane::backend
