// Switches a button off while the tutorial runs, but for the phase that it is meant for.
#include "engine/scene/component_type.h"
#include "game/tutorial/i_ftue_controller.h"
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

}  // namespace

CORVANE_COMPONENT(DisableButtonInTutorial);

}  // namespace corvane::tutorial
