/*
 * Applies a button's stored settings to its background, parts, size and neighbouring components. A
 * setter changes one flag and then reruns the whole update, which Start also does, so the look
 * does not depend on the order in which settings were made. The update ends with an event, through
 * which listeners can adjust the result; as the next update writes the settings over it again,
 * they have to adjust it each time.
 */
#include "game/ui/controls/button_meta.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/ui/kelmar_button.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(ButtonMeta);

void ButtonBackgroundSprites::Describe(Fields<ButtonBackgroundSprites>& f) {
  f("active", &ButtonBackgroundSprites::ActiveSprite);
  f("highlighted", &ButtonBackgroundSprites::HighlightedSprite);
  f("disabled", &ButtonBackgroundSprites::DisabledSprite);
}

void ButtonMeta::Describe(Fields<ButtonMeta>& f) {
  f("backgroundImage", &ButtonMeta::_backgroundImage);
  f("backgroundSprites", &ButtonMeta::_backgroundSprites);
  f("usesCustomBackgroundSprites", &ButtonMeta::_usesCustomBackgroundSprites);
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
  UpdateBackground();
  if (_icon) _icon->SetActive(_isWithIcon);
  if (_label) _label->SetActive(_isWithText);
  UpdateSize();
  if (const Ref<Button> button = GetButton()) button->SetInteractable(_isInteractable);
  // Without a clip in the settings the button keeps the sound it has.
  if (const auto button = GetComponent<KelmarButton>(); button && _clickSound) button->OverrideAudio = _clickSound;
  // Comes last, so that listeners have the final word. One that calls a setter of this class from
  // here starts the update again.
  OnUpdatingButtonMeta();
}

void ButtonMeta::UpdateBackground() {
  if (!_usesCustomBackgroundSprites) return;
  const Ref<Button> button = GetButton();
  // The image named in the settings wins over the button's own. With neither, the swap sprites
  // below are still set.
  const Ref<Image> image = _backgroundImage ? _backgroundImage : button ? button->GetImage() : Ref<Image>();
  if (image) image->SetSprite(_backgroundSprites.ActiveSprite);
  if (button)
    button->SetSpriteSwap({.Highlighted = _backgroundSprites.HighlightedSprite,
                           .Pressed = _backgroundSprites.HighlightedSprite,
                           .Disabled = _backgroundSprites.DisabledSprite});
}

void ButtonMeta::UpdateSize() {
  if (RectTransform* rect = RectTransform::Of(&Node())) {
    // Without a caption the button becomes square by its width: 80 wide makes it 80 high.
    if (!_isWithText) rect->SetHeight(rect->Width());
    if (_isDynamicWidth) rect->SetExtent(Horizontal, {SizeRule::Content});
  }
  if (RectTransform* icon = RectTransform::Of(_icon.Get()); icon && _iconSize > 0) {
    icon->SetWidth(_iconSize);
    icon->SetHeight(_iconSize);
  }
}

}  // namespace corvane::ui
