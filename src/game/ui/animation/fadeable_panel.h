#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/canvas_group.h"

namespace corvane::ui {

/// Fades its object in and out. A fade always starts from the far end, and is left out when the alpha is already there.
class FadeablePanel final : public engine::Component {
 public:
  using Requires = engine::Components<engine::CanvasGroup>;
  static void Describe(Fields<FadeablePanel>& f);

  void Show() { Fade(0, 1, _duration); }
  void Hide() { Fade(1, 0, _duration); }
  void HideImmediate() { Fade(1, 0, 0); }
  void SetAlpha(float alpha);
  bool IsPlaying() const { return _tween.IsRunning(); }

 private:
  void Fade(float from, float to, float seconds);

  engine::Tween _tween;
  float _duration = 0.3f;
};

}  // namespace corvane::ui
