#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace corvane::backend {

/// A page of the login screen. Pages fade one at a time, in the order in which they were asked to.
class LoginViewPanel final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;
  static void Describe(Fields<LoginViewPanel>& f);

  void Show() { StartRoutine(ToggleShow(true)); }
  void Hide() { StartRoutine(ToggleShow(false)); }

 private:
  Routine ToggleShow(bool show);

  float _transitionTime = 0.2f;
};

}  // namespace corvane::backend
