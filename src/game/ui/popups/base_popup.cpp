/*
 * Takes a popup from hidden to open to gone. Open stores the hand-over and normally starts the
 * fade-in; both fades run through Fade, which blocks input and passes on a follow-up for when the
 * tween is over. Closing ends in CloseNow, which runs OnClosed, destroys the node and then hands
 * over.
 */
#include "game/ui/popups/base_popup.h"

#include "core/async.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"

namespace corvane::ui {
namespace {

using engine::Tween;

constexpr float OpeningScale = 0.92f;

/// Also ends when an exception cancels every tween: a popup left half open would hold up the restart notice.
Async<> FadeThen(Ref<engine::CanvasGroup> group, float to, float seconds, Callback<void()> then) {
  co_await Tween::Alpha(group, to, seconds).Unscaled();
  // If the popup is gone or a newer tween runs on the group, this follow-up is dropped.
  if (!group || Tween::IsTweening(group)) co_return;
  group->SetAlpha(to);
  then();
}

}  // namespace

CORVANE_COMPONENT(BasePopup);

void BasePopup::Describe(Fields<BasePopup>& f) {
  f("frame", &BasePopup::_frame);
  f("openSeconds", &BasePopup::_openSeconds);
  f.Operation("Close", &BasePopup::Close);
  f.Operation("Dismiss", &BasePopup::Dismiss);
}

void BasePopup::Open(Callback<void()> handOver) {
  _handOver = std::move(handOver);
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  if (!_canvasGroup) return;
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  if (FadesInAsItOpens()) FadeIn();
}

void BasePopup::FadeIn(bool interactiveAtOnce) {
  // Fade cancels the running tween, so a fade-in during closing would drop the fade-out and the
  // CloseNow that follows it.
  if (!_canvasGroup || _closing) return;
  Fade(1, _openSeconds, {this, [this] {
                           _canvasGroup->SetInteractable(true);
                           OnOpened();
                         }});
  // Has to come after Fade, which turns input off.
  if (interactiveAtOnce) _canvasGroup->SetInteractable(true);
  if (!_frame) return;
  _frame->GetTransform().SetLocalScale(glm::vec3(OpeningScale));
  Tween::Scale(_frame, 1, _openSeconds).Eased(engine::Ease::OutQuad).Unscaled();
}

void BasePopup::Fade(float to, float seconds, Callback<void()> then) {
  Tween::Cancel(_canvasGroup);
  _canvasGroup->SetInteractable(false);
  FadeThen(_canvasGroup, to, seconds, std::move(then)).Forget();
}

void BasePopup::CloseWithFade(float fadeSeconds) {
  if (std::exchange(_closing, true)) return;
  if (!_canvasGroup) return CloseNow();
  Fade(0, fadeSeconds, {this, &BasePopup::CloseNow});
}

void BasePopup::CloseNow() {
  if (std::exchange(_closed, true)) return;
  // Set before OnClosed, so that a Close called from there returns at once.
  _closing = true;
  OnClosed();
  Node().Destroy();
  _handOver();
}

}  // namespace corvane::ui
