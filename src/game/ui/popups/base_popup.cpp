#include "game/ui/popups/base_popup.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"

namespace corvane::ui {
namespace {

using engine::Tween;

constexpr float OpeningScale = 0.92f;

}  // namespace

CORVANE_COMPONENT(BasePopup);

void BasePopup::Describe(Fields<BasePopup>& f) {
  f("frame", &BasePopup::_frame);
  f.Operation("Close", &BasePopup::Close);
  f.Operation("Dismiss", &BasePopup::Dismiss);
}

void BasePopup::Open(Callback<void()> handOver) {
  _handOver = std::move(handOver);
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) return;
  _canvasGroup->SetAlpha(0);
  Fade(1, {this, [this] { _canvasGroup->SetInteractable(true); }});
  if (!_frame) return;
  _frame->GetTransform().SetLocalScale(glm::vec3(OpeningScale));
  Tween::Scale(_frame, 1, FadeSeconds).Eased(engine::Ease::OutQuad).Unscaled();
}

void BasePopup::Fade(float to, Callback<void()> then) {
  _canvasGroup->SetInteractable(false);
  Tween::Cancel(_canvasGroup);
  Tween::Alpha(_canvasGroup, to, FadeSeconds).Unscaled().OnComplete(std::move(then));
}

void BasePopup::Close() {
  if (std::exchange(_closing, true)) return;
  if (!_canvasGroup) return CloseNow();
  Fade(0, {this, &BasePopup::CloseNow});
}

void BasePopup::CloseNow() {
  if (std::exchange(_closed, true)) return;
  _closing = true;
  OnClosed();
  Node().Destroy();
  _handOver();
}

}  // namespace corvane::ui
