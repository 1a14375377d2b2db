#pragma once

#include "core/container.h"
#include "core/core_fwd.h"
#include "core/event.h"
#include "core/routine.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/tutorial/dialogue/dialogue_signals.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/tutorial/widgets/i_tutorial_highlight.h"

namespace corvane::tutorial {

class DialogueHoleArrowContainer;
class IFTUEController;

/// A highlight: on its activation hook it lifts its control above the tutorial's dialogue, frames it and points an
/// arrow at it; on its completion hook it puts the control back. Screens carry it on the controls that a step asks for;
/// cards that are recycled switch its hooks as they are filled.
class TutorialPopupTrigger final : public engine::Component, public ITutorialHighlight {
 public:
  /// The pointing arrows, made once for each highlight.
  static constexpr std::string_view ArrowsTemplate = "tutorial/arrows";

  static void Describe(Fields<TutorialPopupTrigger>& f);
  void Construct();

  void Initialize();
  void Dispose();
  void Switch(bool on) override;
  void Enable(bool on) override { SetEnabled(on); }
  void ChangeActivation(TutorialHooks hook) override;
  void ChangeCompletion(TutorialHooks hook) override;
  void ChangeArrow(TutorialArrowPosition position) override;
  /// Hides the arrow while the highlight stays up, or shows it again: of controls that one line marks alike, only the
  /// one in front points.
  void ShowArrow(bool shown);
  bool IsLifted() const { return _lifted; }

  /// True when the highlight comes up, false when it goes down.
  Event<bool> OnActivation;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnSignal(const TutorialSignal& signal);
  Routine Lift();
  void PutBack();
  void PointArrows(engine::SceneObject& over);
  engine::SceneObject& Frame() const;
  /// In front of the dialogue, by the highlight's offset.
  int LiftedOrder() const;
  bool IsRunning() const;

  Ref<SignalBus> _bus;
  Lazy<IFTUEController> _tutorial;
  Ref<engine::Canvas> _canvas;
  TutorialHooks _activation = TutorialHooks::Empty;
  TutorialHooks _activationDefault = TutorialHooks::Empty;
  TutorialHooks _completion = TutorialHooks::Empty;
  TutorialHooks _completionDefault = TutorialHooks::Empty;
  TutorialHooks _completionSecondary = TutorialHooks::Empty;
  Ref<engine::SceneObject> _holeInBackground;
  engine::Template _borderTemplate;
  TutorialArrowPosition _arrowPosition = TutorialArrowPosition::None;
  bool _arrowHidden = false;
  int _canvasOffset = 0;

  Ref<engine::SceneObject> _border;
  Ref<DialogueHoleArrowContainer> _arrows;
  int _oldOrder = 0;
  bool _oldOverride = false;
  bool _subscribed = false;
  bool _liftStarting = false;
  bool _lifted = false;
  bool _canvasRaised = false;

 public:
  using Services = engine::Injected<&TutorialPopupTrigger::_bus, &TutorialPopupTrigger::_tutorial>;
};

}  // namespace corvane::tutorial
