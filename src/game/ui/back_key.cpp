#include "engine/input/event_system.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/kelmar_button.h"

namespace corvane::ui {
namespace {

/// Lets Escape tap its button, as long as a finger could: of several such buttons, only the uncovered one answers.
class BackKey final : public engine::UiComponent {
 public:
  using Requires = engine::Components<engine::RectTransform, KelmarButton>;

 private:
  void Update() override {
    if (!engine::Input::Current().WasPressed(engine::Key::Escape)) return;
    const glm::vec2 middle = GetRect().ScreenRect().Center();
    const Ref<engine::SceneObject> front = engine::GetSystem<engine::EventSystem>().HitFirst(middle).Target;
    const Ref<KelmarButton> button = GetComponent<KelmarButton>();
    if (front && front->IsWithin(Node()) && button->IsInteractable()) button->Click();
  }
};

}  // namespace

CORVANE_COMPONENT(BackKey);

}  // namespace corvane::ui
