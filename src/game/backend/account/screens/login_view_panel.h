#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace corvane::backend {

/// A page of the login screen. It waits where the scene first put it and fades in at `visiblePos`; pages fade one at
/// a time, in the order in which they were asked to.
class LoginViewPanel final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;
  static void Describe(Fields<LoginViewPanel>& f);

  void Show() { StartRoutine(ToggleShow(true)); }
  void Hide() { StartRoutine(ToggleShow(false)); }

  /// Set while any page fades.
  static bool IsInTransition();

 protected:
  void Awake() override;

 private:
  Routine ToggleShow(bool show);

  glm::vec2 _visiblePos{0};
  glm::vec2 _hiddenPos{0};
  float _transitionTime = 0.2f;
};

}  // namespace corvane::backend
