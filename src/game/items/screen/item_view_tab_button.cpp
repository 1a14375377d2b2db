/*
 * Shows one of two scene objects for a tab's on and off state and switches its button separately,
 * so a selected tab can still take taps and an unselected one can refuse them.
 */
#include "game/items/screen/item_view_tab_button.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"

namespace corvane::items {

CORVANE_COMPONENT(ItemViewTabButton);

void ItemViewTabButton::Describe(Fields<ItemViewTabButton>& f) {
  f("button", &ItemViewTabButton::_button).Required();
  f("whenOn", &ItemViewTabButton::_whenOn).Required();
  f("whenOff", &ItemViewTabButton::_whenOff).Required();
  f("shine", &ItemViewTabButton::_shine).Required();
}

void ItemViewTabButton::SetState(bool selected, bool interactable) {
  _button->SetInteractable(interactable);
  _whenOn->SetActive(selected);
  _whenOff->SetActive(!selected);
}

}  // namespace corvane::items
