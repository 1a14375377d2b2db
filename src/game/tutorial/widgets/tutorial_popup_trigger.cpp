#include "game/tutorial/widgets/tutorial_popup_trigger.h"

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "game/tutorial/dialogue/dialogue_components.h"
#include "game/tutorial/dialogue/dialogue_popup.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::tutorial {

CORVANE_COMPONENT(TutorialPopupTrigger);

void TutorialPopupTrigger::Describe(Fields<TutorialPopupTrigger>& f) {
  f("canvas", &TutorialPopupTrigger::_canvas);
  f("activation", &TutorialPopupTrigger::_activation);
  f("completion", &TutorialPopupTrigger::_completion);
  f("completionSecondary", &TutorialPopupTrigger::_completionSecondary);
  f("holeInBackground", &TutorialPopupTrigger::_holeInBackground);
  f("border", &TutorialPopupTrigger::_borderTemplate);
  f("arrow", &TutorialPopupTrigger::_arrowPosition);
  f("canvasOffset", &TutorialPopupTrigger::_canvasOffset);
  f("OnActivation", &TutorialPopupTrigger::OnActivation);
}

void TutorialPopupTrigger::Construct() {
  _activationDefault = _activation;
  _completionDefault = _completion;
  Initialize();
}

void TutorialPopupTrigger::Initialize() {
  if (std::exchange(_subscribed, true)) return;
  _bus->Subscribe(this, &TutorialPopupTrigger::OnSignal);
}

void TutorialPopupTrigger::Dispose() {
  if (!_subscribed) return;
  PutBack();
  if (_arrows) _arrows->Node().Destroy();
  _arrows = {};
  _bus->Unsubscribe(this, &TutorialPopupTrigger::OnSignal);
  _subscribed = false;
}

void TutorialPopupTrigger::Switch(bool on) {
  SetEnabled(on);
  if (on) return Initialize();
  ChangeActivation(TutorialHooks::Empty);
  ChangeCompletion(TutorialHooks::Empty);
  Dispose();
}

void TutorialPopupTrigger::ChangeActivation(TutorialHooks hook) {
  _activation = hook == TutorialHooks::Empty ? _activationDefault : hook;
}

void TutorialPopupTrigger::ChangeCompletion(TutorialHooks hook) {
  _completion = hook == TutorialHooks::Empty ? _completionDefault : hook;
}

void TutorialPopupTrigger::ChangeArrow(TutorialArrowPosition position) {
  _arrowPosition = position;
}

void TutorialPopupTrigger::ShowArrow(bool shown) {
  _arrowHidden = !shown;
  if (_lifted) PointArrows(Frame());
}

bool TutorialPopupTrigger::IsRunning() const {
  return _tutorial->TutorialIsInProgress();
}

void TutorialPopupTrigger::OnEnable() {
  if (!IsRunning()) return PutBack();
  // A control that a step's own hook has just shown missed that hook.
  const auto step = _tutorial->GetCopyOfCurrentStep();
  if (step && step->OnActivationTrigger == _activation && _activation != TutorialHooks::Empty && !_lifted)
    StartRoutine(Lift(), Segment::LateUpdate);
}

void TutorialPopupTrigger::OnDisable() {
  if (!IsRunning()) PutBack();
}

void TutorialPopupTrigger::OnDestroy() {
  if (_subscribed) _bus->Unsubscribe(this, &TutorialPopupTrigger::OnSignal);
  _subscribed = false;
}

void TutorialPopupTrigger::OnSignal(const TutorialSignal& signal) {
  if (_liftStarting) return;
  if (!IsRunning()) {
    // A highlight that stood when the tutorial ended, as at a skip, comes down with it: its screen may stay shown.
    PutBack();
    if (_arrows) _arrows->Node().Destroy();
    _arrows = {};
    return;
  }
  if (signal.Trigger == _activation && IsActiveAndEnabled()) {
    StartRoutine(Lift(), Segment::LateUpdate);
  } else if (signal.Trigger == _completion ||
             (signal.Trigger != TutorialHooks::Empty && signal.Trigger == _completionSecondary)) {
    PutBack();
  }
}

Routine TutorialPopupTrigger::Lift() {
  if (!IsRunning()) co_return;
  // The hooks of the frame in which the lift begins belong to the step that is ending.
  _liftStarting = true;
  co_await NextFrame(Segment::LateUpdate);
  _liftStarting = false;
  if (_canvas) {
    if (!_canvas->Node().ActiveSelf()) _canvas->SetActive(true);
    while (!_canvas->IsActiveAndEnabled()) co_await NextFrame(Segment::LateUpdate);
    if (!std::exchange(_canvasRaised, true)) {
      _oldOverride = _canvas->OverridesSorting();
      _oldOrder = _canvas->SortingOrder();
    }
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(LiftedOrder());
    // Without a frame the arrows point as soon as the control stands above the dialogue.
    if (!_borderTemplate && _arrowPosition != TutorialArrowPosition::None) PointArrows(Frame());
  }
  co_await NextFrame(Segment::LateUpdate);
  if (!IsRunning()) co_return PutBack();
  _lifted = true;
  OnActivation(true);
  if (!_borderTemplate) co_return PointArrows(Frame());

  if (!_border) _border = engine::Instantiate(_borderTemplate, Frame());
  if (!_arrows) _arrows = _border->GetComponentInChildren<DialogueHoleArrowContainer>(engine::Inactive::Include);
  _border->SetActive(true);
  // The frame is laid out over its control first; then it stands above the dialogue with it, and the dialogue's shade
  // opens.
  co_await NextFrame(Segment::LateUpdate);
  if (!_border) co_return;
  for (const Ref<engine::Canvas>& layer : _border->GetComponentsInChildren<engine::Canvas>(engine::Inactive::Include)) {
    layer->SetEnabled(true);
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(LiftedOrder());
  }
  _bus->Fire(Background3DHoleSignal{true, _arrowPosition});
  if (_arrows) PointArrows(Frame());
}

int TutorialPopupTrigger::LiftedOrder() const {
  return DialoguePopup::CanvasOrder + _canvasOffset + 1;
}

void TutorialPopupTrigger::PointArrows(engine::SceneObject& over) {
  const TutorialArrowPosition position = _arrowHidden ? TutorialArrowPosition::None : _arrowPosition;
  if (position == TutorialArrowPosition::None && !_arrows) return;
  if (!_arrows) {
    const engine::Template arrows{std::string(ArrowsTemplate)};
    if (!arrows.Exists()) return;
    _arrows = engine::Instantiate<DialogueHoleArrowContainer>(arrows, over);
  }
  // An arrow stands outside its control, where the mask of a list around the control would cut it off. Its own layer,
  // in front of the dialogue and of the lifted control, keeps it whole and on top.
  auto& layer = _arrows->Node().GetOrAddComponent<engine::Canvas>();
  layer.SetOverrideSorting(true);
  layer.SetSortingOrder(LiftedOrder() + 1);
  _arrows->SetActive(true);
  _arrows->SetDirection(position);
}

engine::SceneObject& TutorialPopupTrigger::Frame() const {
  if (_holeInBackground) return *_holeInBackground;
  return _canvas ? _canvas->Node() : Node();
}

void TutorialPopupTrigger::PutBack() {
  if (_canvas && std::exchange(_canvasRaised, false)) {
    _canvas->SetOverrideSorting(_oldOverride);
    _canvas->SetSortingOrder(_oldOrder);
  }
  if (_arrows) _arrows->SetDirection(TutorialArrowPosition::None);
  const bool wasLifted = std::exchange(_lifted, false);
  if (wasLifted) OnActivation(false);
  if (_border) {
    _border->Destroy();
    _border = {};
    _bus->Fire(Background3DHoleSignal{false, TutorialArrowPosition::None});
  }
}

}  // namespace corvane::tutorial
