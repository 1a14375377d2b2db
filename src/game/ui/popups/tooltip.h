#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/tooltip_signal.h"

namespace corvane::ui {

/// A speech bubble with an arrow at the tapped control. It shows for its time, or until the player touches anything,
/// then fades out; it goes at once when the target does. Near the left or right of the screen the bubble shifts
/// inwards by half the difference between its width and the width of the target's parent, and the arrow shifts back,
/// to point at the target still. The bubble lies among the popups, so no list that holds the target can cut it off,
/// and it follows the target as that moves.
class Tooltip final : public BasePopup {
 public:
  using Signal = TooltipSignal;

  static void Describe(Fields<Tooltip>& f);
  void Show(const Signal& signal);

 private:
  Routine Linger();
  void Place();
  void Update() override;

  Ref<engine::Label> _text;
  Ref<engine::Shape> _bubble;
  /// By ArrowDirection.
  std::vector<Ref<engine::Graphic>> _arrows;
  engine::Color _red;
  Ref<engine::CanvasGroup> _canvasGroup;
  float _showDuration = 4;
  float _fadeOutDuration = 0.3f;
  /// Where each arrow sits on the bubble, as the template has it.
  std::vector<glm::vec2> _arrowPlaces;
  bool _isBackgroundClicked = false;
  Signal _signal;
};

}  // namespace corvane::ui
