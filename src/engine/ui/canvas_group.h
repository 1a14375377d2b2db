#pragma once

#include "engine/ui/ui_component.h"

namespace corvane::engine {

/// Fades, locks or lets pointers through an object and all within it. At alpha 0, or wholly off the screen, none of it
/// is drawn or hit, and it costs nothing however it changes.
class CanvasGroup final : public UiComponent {
 public:
  static void Describe(Fields<CanvasGroup>& f);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { SetVisual(_alpha, glm::clamp(alpha, 0.0f, 1.0f)); }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { SetVisual(_blocksRaycasts, blocks); }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace corvane::engine
