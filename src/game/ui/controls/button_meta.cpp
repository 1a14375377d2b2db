#include "game/ui/controls/button_meta.h"

#include "engine/scene/component_type.h"
#include "game/ui/kelmar_button.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(ButtonMeta);

void ButtonMeta::Describe(Fields<ButtonMeta>& f) {
  f("icon", &ButtonMeta::_icon);
  f("label", &ButtonMeta::_label);
  f("isWithIcon", &ButtonMeta::_isWithIcon);
  f("isWithText", &ButtonMeta::_isWithText);
  f("isInteractable", &ButtonMeta::_isInteractable);
  f("isDynamicWidth", &ButtonMeta::_isDynamicWidth);
  f("iconSize", &ButtonMeta::_iconSize);
  f("clickSound", &ButtonMeta::_clickSound);
}

void ButtonMeta::SetWithIcon(bool withIcon) {
  _isWithIcon = withIcon;
  UpdateEverything();
}

void ButtonMeta::SetInteractable(bool interactable) {
  _isInteractable = interactable;
  UpdateEverything();
}

Ref<Button> ButtonMeta::GetButton() const {
  return GetComponent<Button>();
}

void ButtonMeta::UpdateEverything() {
  if (_icon) _icon->SetActive(_isWithIcon);
  if (_label) _label->SetActive(_isWithText);
  UpdateSize();
  if (const Ref<Button> button = GetButton()) button->SetInteractable(_isInteractable);
  if (const auto button = GetComponent<KelmarButton>(); button && _clickSound) button->OverrideAudio = _clickSound;
  OnUpdatingButtonMeta();
}

void ButtonMeta::UpdateSize() {
  if (RectTransform* rect = RectTransform::Of(&Node())) {
    if (!_isWithText) rect->SetHeight(rect->Width());
    if (_isDynamicWidth) rect->SetExtent(Horizontal, {SizeRule::Content});
  }
  if (RectTransform* icon = RectTransform::Of(_icon.Get()); icon && _iconSize > 0) {
    icon->SetWidth(_iconSize);
    icon->SetHeight(_iconSize);
  }
}

}  // namespace corvane::ui
