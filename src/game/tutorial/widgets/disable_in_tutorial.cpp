// Switches a button off while the tutorial runs, but for the phase that it is meant for.
#include "engine/scene/component_type.h"
#include "engine/ui/selectable.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/controls/button_meta.h"
#include "game/ui/kelmar_button.h"

namespace corvane::tutorial {
namespace {

class DisableButtonInTutorial final : public engine::Component {
 public:
  static void Describe(Fields<DisableButtonInTutorial>& f) { f("excluding", &DisableButtonInTutorial::_excluding); }

  void Construct(Ref<IFTUEController> tutorial) {
    _tutorial = std::move(tutorial);
    _button = GetComponent<ui::KelmarButton>();
    _onCreationState = _button->Interactable();
    _tutorial->OnChangedTutorialStep += {this, [this](ETutorialState) { UpdateState(); }};
    _tutorial->OnChangedTutorialExited += {this, &DisableButtonInTutorial::UpdateState};
  }

 private:
  void OnEnable() override { UpdateState(); }
  void OnDestroy() override {
    _tutorial->OnChangedTutorialStep.RemoveAll(*this);
    _tutorial->OnChangedTutorialExited.RemoveAll(*this);
  }
  void UpdateState() {
    if (!_button) return;
    const bool running = _tutorial->TutorialIsInProgress();
    _button->SetInteractable(running ? _excluding == _tutorial->TutorialState() : _onCreationState);
  }

  Ref<IFTUEController> _tutorial;
  Ref<ui::KelmarButton> _button;
  ETutorialState _excluding = ETutorialState::None;
  bool _onCreationState = true;
};

/// Keeps a control from being used while the tutorial runs, but in the phase named by `excluding` when
/// `useExcluding` is set. A button whose look a ButtonMeta keeps gets the restriction back after each of its updates.
class DisableSelectableInTutorial final : public engine::Component {
  using Self = DisableSelectableInTutorial;

 public:
  static void Describe(Fields<Self>& f) {
    f("useExcluding", &Self::_useExcluding);
    f("excluding", &Self::_excluding);
  }

  void Construct(Ref<IFTUEController> tutorial) {
    _tutorial = std::move(tutorial);
    _selectable = GetComponent<engine::Selectable>();
    _meta = GetComponent<ui::ButtonMeta>();
    _onCreationState = _selectable && _selectable->IsEnabled();
    _constructed = true;
    Subscribe();
    UpdateComponentState();
  }

 private:
  void OnEnable() override {
    if (!_constructed) return;
    Subscribe();
    UpdateComponentState();
  }

  void OnDisable() override { Unsubscribe(); }

  void Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    _tutorial->OnChangedTutorialExited += {this, &Self::UpdateComponentState};
    if (_meta) _meta->OnUpdatingButtonMeta += {this, &Self::UpdateComponentState};
  }

  void Unsubscribe() {
    if (!std::exchange(_subscribed, false)) return;
    _tutorial->OnChangedTutorialExited.RemoveAll(*this);
    if (_meta) _meta->OnUpdatingButtonMeta.RemoveAll(*this);
  }

  void UpdateComponentState() {
    if (!_selectable) return;
    if (!_tutorial->TutorialIsInProgress()) return _selectable->SetEnabled(_onCreationState);
    _selectable->SetInteractable(_useExcluding && _tutorial->TutorialState() == _excluding);
  }

  Ref<IFTUEController> _tutorial;
  Ref<engine::Selectable> _selectable;
  Ref<ui::ButtonMeta> _meta;
  bool _useExcluding = false;
  ETutorialState _excluding = ETutorialState::None;
  bool _onCreationState = true;
  bool _constructed = false;
  bool _subscribed = false;
};

}  // namespace

CORVANE_COMPONENT(DisableButtonInTutorial);
CORVANE_COMPONENT(DisableSelectableInTutorial);

}  // namespace corvane::tutorial
