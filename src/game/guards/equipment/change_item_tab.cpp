/*
 * Turns a tap into an ItemCategoryChangeSignal and takes the tab's colour from that same signal.
 * The tap itself recolours nothing, so a tab looks the same whether the category was changed by
 * its own button or by other code that fires the signal.
 */
#include "game/guards/equipment/change_item_tab.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"

namespace corvane::guards {

CORVANE_COMPONENT(ChangeItemTab);

void ChangeItemTab::Describe(Fields<ChangeItemTab>& f) {
  f("category", &ChangeItemTab::_itemCategory).Required();
  f("image", &ChangeItemTab::_image).Required();
  f("activeColor", &ChangeItemTab::_active).Required();
  f("inactiveColor", &ChangeItemTab::_inactive).Required();
  f.Operation("OnButtonClicked", &ChangeItemTab::OnButtonClicked);
}

void ChangeItemTab::Construct() {
  _bus->Subscribe(this, &ChangeItemTab::OnItemCategoryChanged);
}

void ChangeItemTab::OnButtonClicked() {
  _bus->Fire(items::ItemCategoryChangeSignal{_itemCategory});
}

void ChangeItemTab::OnItemCategoryChanged(const items::ItemCategoryChangeSignal& signal) {
  // The screen opens nothing for the default category, and so the tabs keep their look.
  if (signal.ItemCategory == items::ItemCategory::Default) return;
  // Tabs need not know each other: on one signal the matching tab turns active and a tab of
  // another category turns inactive.
  _image->SetColor(signal.ItemCategory == _itemCategory ? _active : _inactive);
}

}  // namespace corvane::guards
