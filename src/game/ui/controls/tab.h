#pragma once

#include <vector>

#include "core/event.h"
#include "engine/scene/component.h"

namespace corvane::ui {

class TabContainer;

/// One tab of a row, with a look for each state. The theme's `<TabRow>` of `<TabButton term onActivate="..."/>`.
class Tab final : public engine::Component {
 public:
  static void Describe(Fields<Tab>& f);

  void Initialize(TabContainer& container);
  void OnClicked();
  /// Both also show a tab that was disabled.
  void Activate() { Show(true, false, OnActivateEvent); }
  void Deactivate() { Show(false, true, OnDeactivateEvent); }
  /// Takes the tab out of the row.
  void DisableState() { Show(false, false, OnDisableEvent); }
  bool IsActive() const;

  Event<> OnActivateEvent;
  Event<> OnDeactivateEvent;
  Event<> OnDisableEvent;

 private:
  void Awake() override { _inactiveGameObject->SetActive(!_activeGameObject->ActiveSelf()); }
  void Show(bool activeLook, bool inactiveLook, const Event<>& raised);

  Ref<engine::SceneObject> _activeGameObject;
  Ref<engine::SceneObject> _inactiveGameObject;
  Ref<TabContainer> _tabContainer;
};

/// Keeps exactly one of its visible tabs active.
class TabContainer final : public engine::Component {
 public:
  static void Describe(Fields<TabContainer>& f);

  void HandleTabClick(const Tab& clickedTab);

  /// By default, those below it.
  std::vector<Ref<Tab>> Tabs;

 private:
  void Awake() override;
};

}  // namespace corvane::ui
