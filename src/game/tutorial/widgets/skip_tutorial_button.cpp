// The button that offers to skip the rest of the tutorial. It holds the button, which shows only while one runs.
#include "engine/scene/component_type.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/kelmar_button.h"

namespace corvane::tutorial {
namespace {

class SkipTutorialButton final : public engine::Component {
 public:
  static void Describe(Fields<SkipTutorialButton>& f) { f("button", &SkipTutorialButton::_button).Required(); }

  void Construct(Ref<IFTUEController> tutorial) {
    _tutorial = std::move(tutorial);
    // Whatever the screen bound to the button, a press only skips.
    _button->OnClick.Clear();
    _button->OnClick += {this, [this] { _tutorial->SkipTutorial(); }};
  }

 private:
  void Update() override { _button->SetActive(_tutorial->TutorialIsInProgress()); }

  Ref<IFTUEController> _tutorial;
  Ref<ui::KelmarButton> _button;
};

}  // namespace

CORVANE_COMPONENT(SkipTutorialButton);

}  // namespace corvane::tutorial
