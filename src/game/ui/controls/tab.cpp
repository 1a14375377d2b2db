/*
 * Links tabs to a container that, on a click, activates the clicked tab and deactivates the other
 * visible ones. A click goes from the tab to HandleTabClick and back into Show, which sets the
 * looks and raises the matching event.
 */
#include "game/ui/controls/tab.h"

#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(Tab);
CORVANE_COMPONENT(TabContainer);

void Tab::Describe(Fields<Tab>& f) {
  f("whenActive", &Tab::_activeGameObject).Required();
  f("whenInactive", &Tab::_inactiveGameObject).Required();
  f("onActivate", &Tab::OnActivateEvent);
  f("onDeactivate", &Tab::OnDeactivateEvent);
  f("onDisable", &Tab::OnDisableEvent);
  f.Operation("OnClicked", &Tab::OnClicked);
}

void Tab::Initialize(TabContainer& container) {
  _tabContainer = container;
}

void Tab::OnClicked() {
  _tabContainer->HandleTabClick(*this);
}

bool Tab::IsActive() const {
  return _activeGameObject && _activeGameObject->ActiveInHierarchy();
}

void Tab::Show(bool activeLook, bool inactiveLook, const Event<>& raised) {
  _activeGameObject->SetActive(activeLook);
  _inactiveGameObject->SetActive(inactiveLook);
  // With neither look wanted, the whole tab is hidden. The event follows, so listeners see the
  // finished state.
  SetActive(activeLook || inactiveLook);
  raised();
}

void TabContainer::Describe(Fields<TabContainer>& f) {
  f("tabs", &TabContainer::Tabs);
}

void TabContainer::Awake() {
  // Hidden tabs are included because they need their container if they are shown and clicked
  // later.
  if (Tabs.empty()) Tabs = GetComponentsInChildren<Tab>(Inactive::Include);
  for (const Ref<Tab>& tab : Tabs) tab->Initialize(*this);
}

void TabContainer::HandleTabClick(const Tab& clickedTab) {
  // Works on a copy, so an event listener may change Tabs during the loop.
  for (const Ref<Tab>& tab : std::vector(Tabs)) {
    // Deactivate would bring a disabled tab back into view.
    if (!tab->Node().ActiveInHierarchy()) continue;
    if (tab == &clickedTab) {
      tab->Activate();
    } else {
      tab->Deactivate();
    }
  }
}

}  // namespace corvane::ui
