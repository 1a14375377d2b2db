#pragma once

#include <limits>

#include "engine/engine_fwd.h"
#include "engine/ui/ui_component.h"

namespace corvane::ui {

/// Follows the width, the height or both of another rectangle, from the frame after that one changes.
class TargetControlSize final : public engine::UiComponent {
 public:
  enum class EMeasure { Width, Height, Both };
  static void Describe(Fields<TargetControlSize>& f);

  /// Follows `target` from now on, from the next frame even if it does not change.
  void ChangeTarget(Ref<engine::RectTransform> target) {
    _target = std::move(target);
    _force = true;
  }

 private:
  void Update() override;
  void Follow(engine::Axis axis);

  Ref<engine::RectTransform> _target;
  EMeasure _measure = EMeasure::Both;
  bool _force = false;
  /// The target's size when it was last followed; NaN until then.
  glm::vec2 _dimensions{std::numeric_limits<float>::quiet_NaN()};
};

/// Sizes its rectangle to the text of the part "label", within limits, while it is enabled.
class TextSizer final : public engine::UiComponent {
 public:
  enum class Mode { None, Horizontal, Vertical, Both };
  static void Describe(Fields<TextSizer>& f);

  void Set(glm::vec2 min, glm::vec2 max);
  void SetMin(float x, float y) { Set({x, y}, _maxSize); }
  void SetMax(float x, float y) { Set(_minSize, {x, y}); }
  void Refresh() { _forceRefresh = true; }

 private:
  void Update() override;
  bool Controls(engine::Axis axis) const { return (static_cast<int>(_controlAxes) >> axis & 1) != 0; }

  Ref<engine::Label> _label;
  glm::vec2 _padding{0};
  glm::vec2 _minSize{0};
  glm::vec2 _maxSize{1000, std::numeric_limits<float>::infinity()};
  Mode _controlAxes = Mode::Both;
  bool _resizeTextObject = true;
  std::string _lastText;
  glm::vec2 _lastSize{0};
  bool _forceRefresh = true;
};

}  // namespace corvane::ui
