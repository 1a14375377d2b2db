#include "game/tutorial/package/character_package.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/kelmar_button.h"

namespace corvane::tutorial {

CORVANE_COMPONENT(CharacterPackage);

void CharacterPackage::Describe(Fields<CharacterPackage>& f) {
  f("itemId", &CharacterPackage::_itemId).Required();
  f("portrait", &CharacterPackage::_portrait).Required();
  f("guardName", &CharacterPackage::_guardName).Required();
  f("preview", &CharacterPackage::_preview).Required();
  f("confirm", &CharacterPackage::_confirm).Required();
}

engine::RectTransform& CharacterPackage::Card() const {
  return *GetComponent<engine::RectTransform>();
}

void CharacterPackage::ShowVideo() {
  _preview->SetActive(true);
}

void CharacterPackage::HideVideo() {
  _preview->SetActive(false);
}

void CharacterPackage::DisableConfirmButtonInteractions() {
  _confirm->SetInteractable(false);
}

}  // namespace corvane::tutorial
