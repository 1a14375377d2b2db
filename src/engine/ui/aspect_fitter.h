#pragma once

#include "engine/ui/ui_component.h"

namespace corvane::engine {

enum class AspectMode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };

/// Keeps the object's width at a multiple of its height.
class AspectFitter final : public UiComponent {
 public:
  static void Describe(Fields<AspectFitter>& f);

  float Ratio() const { return _ratio; }
  void SetRatio(float ratio);
  void SetMode(AspectMode mode);

 private:
  void OnEnable() override;
  void OnParentChanged() override;
  void Fit();

  Ref<RectTransform> _watchedParent;
  AspectMode _mode = AspectMode::FitInParent;
  float _ratio = 1;
};

}  // namespace corvane::engine
