/*
 * Builds a row of components from a price and decides which of them are visible. SetData clones
 * one component for each item cost and passes its taps and count changes on as the row's own
 * events; Select then narrows the row to one component or brings them all back.
 */
#include "game/items/screen/crafting_tree_segment.h"

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "game/items/model/kelmar_extensions.h"
#include "game/items/screen/crafting_component.h"

namespace corvane::items {

CORVANE_COMPONENT(CraftingTreeSegment);

void CraftingTreeSegment::Describe(Fields<CraftingTreeSegment>& f) {
  f("component", &CraftingTreeSegment::_component).Required();
  f("branch", &CraftingTreeSegment::_branch).Required();
  f("help", &CraftingTreeSegment::_help).Required();
  f("pitch", &CraftingTreeSegment::_pitch);
}

void CraftingTreeSegment::SetData(const std::vector<Shared<crafting::Costs>>& costs) {
  for (const Shared<crafting::ItemCost>& cost : KelmarExtensions::GetItemCosts(costs)) {
    const Ref<CraftingComponent> component =
        engine::Clone(*_component, _component->Node().GetParent(), {.Active = true});
    component->SetData(*cost);
    component->OnTapped += {this, [this, component] { OnComponentTapped(component); }};
    component->OnCountChanged += {this, [this] { OnCountsChanged(); }};
    _components.push_back(component);
  }
  _help->SetActive(_components.empty());
  Select({});
}

void CraftingTreeSegment::Select(const Ref<CraftingComponent>& component) {
  _selected = component;
  for (const Ref<CraftingComponent>& each : _components) {
    each->SetActive(!component || each == component);
    each->SetSelected(each == component);
  }
  // A lone component has nothing to be joined to, so the branch needs at least two.
  _branch->SetActive(!component && _components.size() > 1);
  // Three components at a pitch of 100 give a width of 200, from the first middle to the last.
  if (_branch->Node().ActiveSelf()) _branch->SetWidth(_pitch * float(_components.size() - 1));
}

bool CraftingTreeSegment::AreCostsMet() const {
  // The test for empty is needed because all_of is true of an empty range.
  return !_components.empty() && std::ranges::all_of(_components, [](const auto& each) { return each->IsCostMet(); });
}

}  // namespace corvane::items
