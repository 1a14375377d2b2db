// Switch controls off while the tutorial runs: a scroll list, a selectable control but in the phase it is meant for,
// or a button.
#include <utility>

#include "engine/scene/component_type.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/widgets/i_disable_in_tutorial.h"
#include "game/ui/controls/button_meta.h"
#include "game/ui/kelmar_button.h"

namespace corvane::tutorial {
namespace {

/// Keeps the component of type T on its object enabled only while no tutorial runs, and only when it was enabled at
/// the start.
template <class T>
class DisableComponentInTutorial : public engine::Component, public IDisableInTutorial {
 public:
  void Construct(Ref<IFTUEController> tutorial) {
    _tutorial = std::move(tutorial);
    _component = GetComponent<T>();
    _onCreationState = _component && _component->IsEnabled();
    UpdateComponentState();
  }

  bool ShouldBeEnabled() const override { return !_tutorial->TutorialIsInProgress() && _onCreationState; }

 protected:
  virtual void UpdateComponentState() {
    if (_component) _component->SetEnabled(ShouldBeEnabled());
  }
  void OnEnable() override {
    if (!_tutorial) return;
    _tutorial->OnChangedTutorialExited += {this, &DisableComponentInTutorial::UpdateComponentState};
    UpdateComponentState();
  }
  void OnDisable() override {
    if (_tutorial) _tutorial->OnChangedTutorialExited.RemoveAll(*this);
  }

  Ref<IFTUEController> _tutorial;
  Ref<T> _component;
  bool _onCreationState = false;
};

class DisableScrollRectInTutorial final : public DisableComponentInTutorial<engine::ScrollView> {
 public:
  static void Describe(Fields<DisableScrollRectInTutorial>&) {}
};

/// While the tutorial runs the control is not interactable, but in the phase it is excluded for; its enabled flag is
/// left alone. The phase can change while the tutorial runs, so it also follows the steps. When the tutorial ends, a
/// control that it held is made interactable again, which leaves it as it would be without a tutorial.
class DisableSelectableInTutorial final : public DisableComponentInTutorial<engine::Selectable> {
 public:
  static void Describe(Fields<DisableSelectableInTutorial>& f) {
    f("useExcluding", &DisableSelectableInTutorial::_useExcluding);
    f("excluding", &DisableSelectableInTutorial::_excluding);
  }

 private:
  void UpdateComponentState() override {
    if (!_tutorial->TutorialIsInProgress()) {
      if (_component && std::exchange(_isHeld, false)) _component->SetInteractable(true);
      return DisableComponentInTutorial::UpdateComponentState();
    }
    if (!_component) return;
    _isHeld = true;
    _component->SetInteractable(_useExcluding && _tutorial->TutorialState() == _excluding);
  }
  void OnEnable() override {
    DisableComponentInTutorial::OnEnable();
    if (!_tutorial) return;
    _tutorial->OnChangedTutorialStep += {this, [this](ETutorialState) { UpdateComponentState(); }};
    // A screen that sets the button's look through its ButtonMeta does not lift the lock.
    if (const auto meta = GetComponent<ui::ButtonMeta>())
      meta->OnUpdatingButtonMeta += {this, [this] { UpdateComponentState(); }};
  }
  void OnDisable() override {
    DisableComponentInTutorial::OnDisable();
    if (_tutorial) _tutorial->OnChangedTutorialStep.RemoveAll(*this);
    if (const auto meta = GetComponent<ui::ButtonMeta>()) meta->OnUpdatingButtonMeta.RemoveAll(*this);
  }

  bool _useExcluding = false;
  ETutorialState _excluding = ETutorialState::None;
  bool _isHeld = false;
};

/// The same for a button, which follows the tutorial's end from its start to its destruction: while the tutorial runs
/// the button is switched off, so a tap does nothing, and when it ends the button is on again if it was at the start.
class DisableButtonInTutorial final : public engine::Component, public IDisableInTutorial {
 public:
  static void Describe(Fields<DisableButtonInTutorial>&) {}

  void Construct(Ref<IFTUEController> tutorial) {
    _tutorial = std::move(tutorial);
    _button = GetComponent<ui::KelmarButton>();
    _onCreationState = _button && _button->IsEnabled();
    UpdateComponentState();
    _tutorial->OnChangedTutorialExited += {this, &DisableButtonInTutorial::UpdateComponentState};
  }

  bool ShouldBeEnabled() const override { return !_tutorial->TutorialIsInProgress() && _onCreationState; }

 private:
  void UpdateComponentState() {
    if (_button) _button->SetEnabled(ShouldBeEnabled());
  }
  void OnEnable() override {
    if (_tutorial) UpdateComponentState();
  }
  void OnDestroy() override {
    if (_tutorial) _tutorial->OnChangedTutorialExited.RemoveAll(*this);
  }

  Ref<IFTUEController> _tutorial;
  Ref<ui::KelmarButton> _button;
  bool _onCreationState = false;
};

}  // namespace

CORVANE_COMPONENT(DisableScrollRectInTutorial);
CORVANE_COMPONENT(DisableSelectableInTutorial);
CORVANE_COMPONENT(DisableButtonInTutorial);

}  // namespace corvane::tutorial
