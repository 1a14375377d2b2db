#pragma once

#include <optional>
#include <vector>

#include "core/callback.h"
#include "core/container.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::ui {

class FindPanelObject;

/// Tells where an item can be obtained, and leads there. The process has one, which each screen that shows it borrows
/// into a container of its own, and which goes back to its home when hidden:
///
///     _findPanel->Get()->Show(guard, _findPanelContainer, true);
class FindPanel final : public engine::Component {
 public:
  static void Describe(Fields<FindPanel>& f);
  void Construct();

  /// Fills `parent`. A guard or a pilot is looked up by its shard. Without borders the panel needs a surface behind it.
  /// `dismantleHere` is what the row about dismantling does; without it, that opens the item screen.
  void Show(const std::optional<items::ItemData>& item, const Ref<engine::SceneObject>& parent, bool showBorders,
            Callback<void()> dismantleHere = {});
  void Hide();
  /// Hides the panel if it is shown in that container, and leaves it to another screen otherwise.
  void HideIn(const engine::SceneObject& parent);

 private:
  void Awake() override;
  void ShowRows();

  Ref<items::IGameItemService> _catalogue;
  Ref<items::IFindRoutes> _routes;

  Ref<engine::ScrollView> _scroll;
  /// What the rows are copied from.
  Ref<FindPanelObject> _row;
  Ref<engine::Label> _headerText;
  Ref<engine::SceneObject> _helpText;
  Ref<engine::SceneObject> _noLocationsText;
  Ref<engine::SceneObject> _borders;

  /// Every row made so far, 20 at the start; those that the item does not need are hidden.
  std::vector<Ref<FindPanelObject>> _findObjects;
  /// The last request, which a change of the routes shows again.
  items::ItemData _item;
  Ref<engine::SceneObject> _parent;
  bool _showBorders = false;
  Callback<void()> _dismantleHere;
  /// Where the panel waits while no screen shows it.
  Ref<engine::SceneObject> _home;

 public:
  using Services = engine::Injected<&FindPanel::_catalogue, &FindPanel::_routes>;
};

/// The one find panel, made under the home it is given when first asked for, and made again should a screen have
/// been destroyed with the panel in it.
class SharedFindPanel final : public Object {
 public:
  SharedFindPanel(Ref<engine::SceneObject> home, Container& container)
      : _home(std::move(home)), _container(container) {}

  Ref<FindPanel> Get();

 private:
  Ref<engine::SceneObject> _home;
  Container& _container;
  Ref<FindPanel> _panel;
};

}  // namespace corvane::ui
