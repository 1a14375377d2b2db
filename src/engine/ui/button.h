#pragma once

#include "engine/ui/selectable.h"

namespace corvane::engine {

/// A control that acts when it is released.
class Button : public Selectable, public IClickHandler {
 public:
  static void Describe(Fields<Button>& f);

  /// Raises OnClick if the button is active and interactable.
  void Press();

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override { Press(); }

  Event<> OnClick;
};

}  // namespace corvane::engine
