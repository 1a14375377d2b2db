// The button that offers to skip the rest of the tutorial. It shows only while one runs.
#include "engine/scene/component_type.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/kelmar_button.h"

namespace corvane::tutorial {
namespace {

class SkipTutorialButton final : public engine::Component {
 public:
  static void Describe(Fields<SkipTutorialButton>&) {}

  void Construct(Ref<IFTUEController> tutorial) {
    _tutorial = std::move(tutorial);
    const Ref<ui::KelmarButton> button = GetComponent<ui::KelmarButton>();
    button->OnClick += {this, [this] { _tutorial->SkipTutorial(); }};
  }

 private:
  void Update() override {
    const bool running = _tutorial->TutorialIsInProgress();
    for (const auto& child : Node().Children()) child->SetActive(running);
  }

  Ref<IFTUEController> _tutorial;
};

}  // namespace

CORVANE_COMPONENT(SkipTutorialButton);

}  // namespace corvane::tutorial
