/*
 * Sets the size of its rectangle from a ratio of width to height, again whenever the rectangle or
 * its parent is resized, the parent changes, or a setter is called.
 */
#include "engine/ui/aspect_fitter.h"

#include "engine/scene/component_type.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::engine {

CORVANE_COMPONENT(AspectFitter);

void AspectFitter::Describe(Fields<AspectFitter>& f) {
  f("ratio", &AspectFitter::_ratio);
  f("mode", &AspectFitter::_mode);
}

void AspectFitter::SetRatio(float ratio) {
  _ratio = ratio;
  Fit();
}

void AspectFitter::SetMode(AspectMode mode) {
  _mode = mode;
  Fit();
}

void AspectFitter::OnEnable() {
  // Removing first keeps a second enabling from subscribing twice.
  GetRect().Resized.RemoveAll(*this);
  GetRect().Resized += {this, &AspectFitter::Fit};
  OnParentChanged();
}

void AspectFitter::OnParentChanged() {
  if (_watchedParent) _watchedParent->Resized.RemoveAll(*this);
  _watchedParent = GetRect().ParentRect();
  if (_watchedParent) _watchedParent->Resized += {this, &AspectFitter::Fit};
  Fit();
}

void AspectFitter::Fit() {
  // Written so that a NaN ratio is turned away along with zero and negative ones.
  if (!IsActiveAndEnabled() || !(_ratio > 0)) return;
  RectTransform& rect = GetRect();
  if (_mode == AspectMode::WidthControlsHeight) return rect.SetHeight(rect.Width() / _ratio);
  if (_mode == AspectMode::HeightControlsWidth) return rect.SetWidth(rect.Height() * _ratio);
  if (!_watchedParent) return;
  const glm::vec2 room = _watchedParent->Size();
  // With a ratio of 2 in a room of 400 by 300, fitting gives 400 by 200 and enveloping 600 by 300.
  const float height =
      _mode == AspectMode::FitInParent ? std::min(room.y, room.x / _ratio) : std::max(room.y, room.x / _ratio);
  rect.SetAnchoring({rect.Pivot(), rect.Pivot(), rect.Pivot(), glm::vec2(0), glm::vec2(height * _ratio, height)});
}

}  // namespace corvane::engine
