/*
 * Runs the hold as one routine at a time. A press starts Fill, which either reaches ConfirmTime,
 * fires OnConfirm and fades out, or is replaced at the release by an unconfirmed FadeOut. Restart
 * stops the previous phase first, so that two of them never write the slider and overlay together.
 */
#include "game/ui/controls/hold_to_confirm.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(HoldToConfirm);

void HoldToConfirm::Describe(Fields<HoldToConfirm>& f) {
  using Self = HoldToConfirm;
  f("button", &Self::_button).Required();
  f("progress", &Self::_slider).Required();
  f("overlay", &Self::_overlay).Required();
  f("confirmTime", &Self::ConfirmTime);
  f("fadeInTime", &Self::_alphaFadeInTime);
  f("fadeOutTime", &Self::_alphaFadeOutTime);
  f("timeBeforeFadeOut", &Self::_timeBeforeFadeOut);
  f("onConfirm", &Self::OnConfirm);
  f("onPress", &Self::OnPressButtonEvent);
  f("onRelease", &Self::OnReleaseButtonEvent);
}

bool HoldToConfirm::IsInteractable() const {
  return _button->Interactable();
}

void HoldToConfirm::SetInteractable(bool interactable) {
  _button->SetInteractable(interactable);
}

void HoldToConfirm::OnEnable() {
  // A hold cut off by disabling the object must not count, or leave its overlay showing.
  _holding = false;
  ClearOverlay();
}

void HoldToConfirm::OnPointerDown(const PointerEvent& event) {
  if (!event.IsPrimary() || !_button->IsInteractable()) return;
  _holding = true;
  _isConfirmed = false;
  Restart(Fill());
  OnPressButtonEvent();
}

void HoldToConfirm::OnPointerUp(const PointerEvent& event) {
  if (!event.IsPrimary() || !_holding) return;
  if (!_button->IsInteractable()) {
    // A disabled button ignores the release: the overlay stays as it is, but the fill ends with the finger, so that
    // enabling the button again cannot confirm a hold that is over.
    if (!_isConfirmed) _phase.Stop();
    return;
  }
  _holding = false;
  // After a confirmation Fill is already fading out; a restart would bring the overlay back to
  // full and make it linger.
  if (!_isConfirmed) Restart(FadeOut(false));
  OnReleaseButtonEvent();
}

void HoldToConfirm::Restart(Routine phase) {
  _phase.Stop();
  _phase = StartRoutine(std::move(phase));
}

void HoldToConfirm::ClearOverlay() {
  _overlay->SetAlpha(0);
  _slider->SetValue(0);
}

Routine HoldToConfirm::Fill() {
  _slider->SetValue(0);
  // A ConfirmTime of zero skips the loop, and with it the division by zero.
  for (float held = 0; held < ConfirmTime;) {
    co_await NextFrame();
    // While the button is disabled the held time stands still, and it goes on from there
    // afterwards.
    if (!_button->IsInteractable()) continue;
    // With 0.25 to reach and frames of 0.1 s the bar goes to 0.4 and 0.8, and the third frame
    // confirms.
    held += Time::Delta();
    _slider->SetValue(held / ConfirmTime);
    _overlay->SetAlpha(_overlay->Alpha() + Time::Delta() / _alphaFadeInTime);
  }
  // Set before the event, so that a release handled during it does not count as a broken hold.
  _isConfirmed = true;
  OnConfirm();
  co_await FadeOut(true);
}

Routine HoldToConfirm::FadeOut(bool confirmed) {
  // Also after the shortest tap, which is when the player most needs to see the overlay.
  _overlay->SetAlpha(1);
  if (!confirmed) co_await Delay(_timeBeforeFadeOut);
  while (_overlay->Alpha() > 0) {
    co_await NextFrame();
    const float step = Time::Delta() / _alphaFadeOutTime;
    _overlay->SetAlpha(_overlay->Alpha() - step);
    // A broken hold drains its bar with the overlay, while a confirmed one stays full until the
    // end.
    if (!confirmed) _slider->SetValue(_slider->Value() - step);
  }
  ClearOverlay();
}

}  // namespace corvane::ui
