// Parts of a control that follow whether it can be used: a badge shown or hidden, icons and captions re-inked.
#include <vector>

#include "core/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/font_material.h"
#include "engine/text/label.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_material.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::ui {
namespace {

using namespace engine;

/// A badge, lock or cover that shows while its button is usable, or while it is not: bound to the button's
/// `onInteractableStateChanged`, `SetInteractable` shows or hides its own object.
class EnableStateOnInteractableChanged final : public Component {
 public:
  static void Describe(Fields<EnableStateOnInteractableChanged>& f) {
    f.Operation("SetInteractable",
                [](EnableStateOnInteractableChanged& self, bool interactable) { self.Node().SetActive(interactable); });
  }
};

/// Gives a control's icons and captions one material while it can be used and another while it cannot, and changes
/// them only when that changes.
class ButtonIconFade final : public Component {
  using Self = ButtonIconFade;

 public:
  static void Describe(Fields<Self>& f) {
    f("icons", &Self::_icons);
    f("inactiveColor", &Self::_inactiveColor);
    f("activeColor", &Self::_activeColor);
    f("buttonLabels", &Self::_buttonLabels);
    f("inactiveTextMaterial", &Self::_inactiveTextMaterial);
    f("activeTextMaterial", &Self::_activeTextMaterial);
  }

 private:
  void OnEnable() override {
    if (_button) return;
    _button = GetComponent<Selectable>();
    if (!_button) return;
    _interactable = _button->Interactable();
    Apply();
  }

  void Update() override {
    if (!_button || _button->Interactable() == _interactable) return;
    _interactable = _button->Interactable();
    Apply();
  }

  void Apply() {
    for (const Ref<Graphic>& icon : _icons) {
      if (icon) icon->SetMaterial(_interactable ? _activeColor : _inactiveColor);
    }
    for (const Ref<Label>& label : _buttonLabels) {
      if (label) label->SetFontMaterial(_interactable ? _activeTextMaterial : _inactiveTextMaterial);
    }
  }

  Ref<Selectable> _button;
  std::vector<Ref<Graphic>> _icons;
  GraphicMaterial _inactiveColor;
  GraphicMaterial _activeColor;
  std::vector<Ref<Label>> _buttonLabels;
  FontMaterial _inactiveTextMaterial;
  FontMaterial _activeTextMaterial;
  bool _interactable = false;
};

}  // namespace

CORVANE_COMPONENT(EnableStateOnInteractableChanged);
CORVANE_COMPONENT(ButtonIconFade);

}  // namespace corvane::ui
