/*
 * Hands the signal's item to the preview, moving it out of the signal since nothing else in Show
 * reads it afterwards.
 */
#include "game/items/popups/item_short_info_popup.h"

#include "engine/scene/component_type.h"
#include "game/ui/molecules/item_preview.h"

namespace corvane::items {

CORVANE_COMPONENT(ItemShortInfoPopup);

void ItemShortInfoPopup::Describe(Fields<ItemShortInfoPopup>& f) {
  f.Base<BasePopup>();
  f("preview", &ItemShortInfoPopup::_preview).Required();
}

void ItemShortInfoPopup::Show(Signal signal) {
  _preview->SetItem(std::move(signal.ItemData));
}

}  // namespace corvane::items
