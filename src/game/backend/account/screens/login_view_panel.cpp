/*
 * Fades login pages in and out by running `ToggleShow` as a routine. One flag is shared by all
 * panels, so a second routine waits until the fade before it has ended.
 */
#include "game/backend/account/screens/login_view_panel.h"

#include "core/scope_exit.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace corvane::backend {
namespace {

/// A fade clears it however it ends, so a restart finds nothing to reset.
bool isInTransition = false;

}  // namespace

CORVANE_COMPONENT(LoginViewPanel);

void LoginViewPanel::Describe(Fields<LoginViewPanel>& f) {
  f("visiblePos", &LoginViewPanel::_visiblePos);
  f("transitionTime", &LoginViewPanel::_transitionTime);
  f.Operation("Show", &LoginViewPanel::Show);
  f.Operation("Hide", &LoginViewPanel::Hide);
}

bool LoginViewPanel::IsInTransition() {
  return isInTransition;
}

void LoginViewPanel::Awake() {
  // Read before a fade can move the panel, because hiding puts it back here.
  _hiddenPos = GetComponent<engine::RectTransform>()->AnchoredPosition();
}

Routine LoginViewPanel::ToggleShow(bool show) {
  co_await WaitWhile([] { return isInTransition; });
  // Raised with no suspension after the wait, so that another waiting routine finds it set.
  isInTransition = true;
  const ScopeExit done([] { isInTransition = false; });

  const auto group = GetComponent<engine::CanvasGroup>();
  const auto rect = GetComponent<engine::RectTransform>();
  group->SetAlpha(show ? 0 : 1);
  rect->SetAnchoredPosition(_visiblePos);
  // Hiding takes half the time: 0.2 seconds in means 0.1 seconds out.
  const float seconds = show ? _transitionTime : _transitionTime / 2;
  co_await engine::Tween::Alpha(group, show ? 1 : 0, seconds);
  // A hidden page is one moved away, not a transparent one, so its alpha returns to 1 in both
  // cases.
  if (!show) rect->SetAnchoredPosition(_hiddenPos);
  group->SetAlpha(1);
}

}  // namespace corvane::backend
