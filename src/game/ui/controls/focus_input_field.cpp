#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Lifts `ui` (by default its own object) by a quarter of the screen while one of its text fields takes input, so that
/// an on-screen keyboard does not cover it: `<LoginView with="FocusInputField" userName="name" password="pass"/>`.
/// Where no keyboard comes up it stays put: a panel that jumps as a field lets go would make the tap miss its button.
class FocusInputField final : public Component {
 public:
  static constexpr float Lift = 0.25f;

  static void Describe(Fields<FocusInputField>& f) {
    f("ui", &FocusInputField::_ui);
    f("userName", &FocusInputField::_userName);
    f("password", &FocusInputField::_password);
    f("repeatPassword", &FocusInputField::_repeatPassword);
  }

 private:
  static bool TakesInput(const Ref<InputField>& field) { return field && field->IsFocused(); }

  RectTransform* Target() const { return RectTransform::Of(_ui ? _ui.Get() : &Node()); }

  /// The screen's height in canvas units: that of the outermost rectangle.
  static float ScreenHeight(const SceneObject& node) {
    const SceneObject* top = &node;
    while (top->GetParent() && RectTransform::Of(top->GetParent())) top = top->GetParent();
    return RectTransform::Of(top)->Height();
  }

  void Update() override {
    RectTransform* target = Target();
    if (!target) return;
    const Window* window = Window::Current();
    const bool covered = window && window->HasScreenKeyboard();
    const bool active = covered && (TakesInput(_userName) || TakesInput(_password) || TakesInput(_repeatPassword));
    if (active && !_hasMoved) {
      // Where it was is kept, so that it returns there whatever its layout.
      _originalPosition = target->AnchoredPosition();
      target->SetAnchoredPosition(_originalPosition + glm::vec2(0, ScreenHeight(target->Node()) * Lift));
      _hasMoved = true;
    } else if (!active && _hasMoved) {
      target->SetAnchoredPosition(_originalPosition);
      _hasMoved = false;
    }
  }

  void OnDisable() override {
    if (!std::exchange(_hasMoved, false)) return;
    if (RectTransform* target = Target()) target->SetAnchoredPosition(_originalPosition);
  }

  Ref<SceneObject> _ui;
  Ref<InputField> _userName;
  Ref<InputField> _password;
  Ref<InputField> _repeatPassword;
  glm::vec2 _originalPosition{0};
  bool _hasMoved = false;
};

}  // namespace

CORVANE_COMPONENT(FocusInputField);

}  // namespace corvane::ui
