#include "game/ui/animation/fadeable_panel.h"

#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(FadeablePanel);

void FadeablePanel::Describe(Fields<FadeablePanel>& f) {
  f("duration", &FadeablePanel::_duration);
  f.Operation("Show", &FadeablePanel::Show);
  f.Operation("Hide", &FadeablePanel::Hide);
}

void FadeablePanel::SetAlpha(float alpha) {
  GetComponent<CanvasGroup>()->SetAlpha(alpha);
}

void FadeablePanel::Fade(float from, float to, float seconds) {
  // Cancelled first: a fade the other way that has not moved yet must not go on.
  _tween.Cancel();
  if (GetComponent<CanvasGroup>()->Alpha() == to) return;
  if (seconds <= 0) return SetAlpha(to);
  _tween = Tween::Value(this, from, to, seconds, &FadeablePanel::SetAlpha);
}

}  // namespace corvane::ui
