#pragma once

#include <optional>
#include <vector>

#include "core/callback.h"
#include "engine/scene/component.h"
#include "game/items/model/item_data.h"

namespace corvane::engine {
class Label;
class ScrollView;
}  // namespace corvane::engine

namespace corvane::items {
class IFindRoutes;
class IGameItemService;
}  // namespace corvane::items

namespace corvane::ui {

class FindPanelObject;

/// Tells where an item can be obtained, and leads there. It fills its parent, and is hidden until it is shown:
///
///     <Include template="items/find_panel" id="findPanel"/>       _findPanel->Show(guard, true);
class FindPanel final : public engine::Component {
 public:
  static void Describe(Fields<FindPanel>& f);
  void Construct(Ref<items::IGameItemService> catalogue, Ref<items::IFindRoutes> routes);

  /// A guard or a pilot is looked up by its shard. Without borders the panel needs a surface behind it.
  void Show(const std::optional<items::ItemData>& item, bool showBorders);
  void Hide();

  /// What the row about dismantling does; unless it is set, that opens the item screen.
  Callback<void()> DismantleHere;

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
  items::ItemData _item;
};

}  // namespace corvane::ui
