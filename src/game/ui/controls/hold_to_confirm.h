/*
 * Turns press and release into a timed hold with a bar, an overlay and events, using routines for
 * the timing.
 */
#pragma once

#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// Makes its button confirm only when it is held: the theme's `<HoldButton term onConfirm="Dismantle"/>`.
class HoldToConfirm final : public engine::Component, public engine::IPressHandler {
 public:
  static void Describe(Fields<HoldToConfirm>& f);

  // Stays true after the confirmation, until a release that the button accepts or the next
  // enabling.
  bool Holding() const { return _holding; }
  bool IsInteractable() const;
  void SetInteractable(bool interactable);

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent& event) override;

  // In seconds, counted only while the button is interactable.
  float ConfirmTime = 0.25f;
  /// Once a hold.
  Event<> OnConfirm;
  Event<> OnPressButtonEvent;
  // Follows an accepted release whether or not the hold was confirmed.
  Event<> OnReleaseButtonEvent;

 private:
  void OnEnable() override;
  void Restart(Routine phase);
  void ClearOverlay();
  Routine Fill();
  Routine FadeOut(bool confirmed);

  Ref<engine::Button> _button;
  Ref<engine::Slider> _slider;
  Ref<engine::CanvasGroup> _overlay;
  // The fill or fade now running, kept so that the next phase can stop it.
  RoutineHandle _phase;
  float _alphaFadeInTime = 0.2f;
  float _alphaFadeOutTime = 0.5f;
  float _timeBeforeFadeOut = 1;
  bool _holding = false;
  bool _isConfirmed = false;
};

}  // namespace corvane::ui
