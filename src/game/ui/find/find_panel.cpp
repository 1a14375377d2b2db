/*
 * Lends one panel to whichever screen asks for it. Showing stores the request, moves the panel
 * into the given container and fills it from the routes to the item; hiding takes it back to its
 * home. Rows are kept and reused between items, and a change of the routes repeats the stored
 * request. The shared holder makes the panel when there is none.
 */
#include "game/ui/find/find_panel.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/items/i_find_routes.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/find/find_panel_object.h"

namespace corvane::ui {

namespace {

/// Rows made in advance, so that showing an item seldom makes one.
constexpr std::size_t InitialListSize = 20;
constexpr Logger FindLog("FindPanel: ");

}  // namespace

CORVANE_COMPONENT(FindPanel);

void FindPanel::Describe(Fields<FindPanel>& f) {
  f("scroll", &FindPanel::_scroll).Required();
  f("row", &FindPanel::_row).Required();
  f("headerText", &FindPanel::_headerText).Required();
  f("helpText", &FindPanel::_helpText).Required();
  f("noLocationsText", &FindPanel::_noLocationsText).Required();
  f("borders", &FindPanel::_borders).Required();
}

void FindPanel::Construct() {
  // What a row did may have changed every row, so the panel is shown anew, from its top, for the same request.
  _routes->OnChanged += {this, [this] {
                           // A hidden panel can skip the change, since the next Show asks for the
                           // routes again.
                           if (IsActiveAndEnabled()) Show(_item, _parent, _showBorders, _dismantleHere);
                         }};
}

void FindPanel::Awake() {
  while (_findObjects.size() < InitialListSize) {
    _findObjects.push_back(engine::Clone(*_row, _scroll->Content()));
    _findObjects.back()->SetActive(false);
  }
}

void FindPanel::Show(const std::optional<items::ItemData>& item, const Ref<engine::SceneObject>& parent,
                     bool showBorders, Callback<void()> dismantleHere) {
  // Without an item the panel closes, and the stored request stays as it was.
  if (!item) {
    FindLog.Info("Item data is null!");
    return Hide();
  }
  _item = _catalogue->Complete(*item);
  _parent = parent;
  _showBorders = showBorders;
  _dismantleHere = std::move(dismantleHere);
  SetActive(false);
  // Where it was made is where it waits.
  if (!_home) _home = Node().GetParent();
  // Without a parent the panel opens where it stands, which may still be the last container if it
  // was not hidden in between.
  if (parent) {
    Node().SetParent(parent);
    // Scale and stretch are set anew on each move, so that the size follows the new container and
    // not the former one.
    Node().GetTransform().SetLocalScale(glm::vec3(1));
    if (const auto rect = engine::RectTransform::Of(&Node())) rect->Stretch();
  }
  _borders->SetActive(showBorders);
  SetActive(true);
  if (!_item.Id) FindLog.Info("ItemData has no value!");
  ShowItemName(*_headerText, *_catalogue, _item);
  ShowRows();
  _scroll->ScrollTo({0, 0});
}

void FindPanel::Hide() {
  SetActive(false);
  // The home is known only after a first Show, so an earlier Hide just switches the panel off.
  if (_home && Node().GetParent() != _home.Get()) Node().SetParent(_home);
}

void FindPanel::HideIn(const engine::SceneObject& parent) {
  if (Node().GetParent() == &parent) Hide();
}

// Rows are added but never removed. After the first 20, an item with 23 routes adds three; a
// following one with 5 fills rows 0 to 4 and hides rows 5 to 22.
void FindPanel::ShowRows() {
  const items::IFindRoutes::Routes routes = _routes->RoutesTo(_item, _dismantleHere);
  while (_findObjects.size() < routes.size()) _findObjects.push_back(engine::Clone(*_row, _scroll->Content()));
  for (std::size_t i = 0; i < _findObjects.size(); ++i) {
    _findObjects[i]->SetActive(i < routes.size());
    if (i < routes.size()) _findObjects[i]->SetData(routes[i]);
  }
  _helpText->SetActive(!routes.empty());
  _noLocationsText->SetActive(routes.empty());
}

// A caller should ask here each time, as a reference it kept would miss a panel made later.
Ref<FindPanel> SharedFindPanel::Get() {
  if (!_panel) {
    _panel = engine::Instantiate<FindPanel>("items/find_panel", _home, {.Name = "findPanel", .InjectFrom = _container});
  }
  return _panel;
}

}  // namespace corvane::ui
