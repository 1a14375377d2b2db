#pragma once

#include <vector>

#include "engine/render/color.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/tooltip_signal.h"

namespace corvane::engine {
class Graphic;
class Label;
class Shape;
}  // namespace corvane::engine

namespace corvane::ui {

/// A speech bubble that keeps beside its target, and on the screen, until its time is up, the player touches anything
/// or the target goes. It lies among the popups, so no list that holds the target can cut it off.
class Tooltip final : public BasePopup {
 public:
  using Signal = TooltipSignal;

  static void Describe(Fields<Tooltip>& f);
  void Show(const Signal& signal);

 private:
  Routine Linger();
  void Place();

  Ref<engine::Label> _text;
  Ref<engine::Shape> _bubble;
  /// By ArrowDirection.
  std::vector<Ref<engine::Graphic>> _arrows;
  engine::Color _red;
  float _showDuration = 4;
  Signal _signal;
};

}  // namespace corvane::ui
