#include "game/ui/find/find_panel.h"

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "game/items/i_find_routes.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/find/find_panel_object.h"

namespace corvane::ui {

namespace {

/// Rows made in advance, so that showing an item seldom makes one.
constexpr std::size_t InitialListSize = 20;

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

void FindPanel::Construct(Ref<items::IGameItemService> catalogue, Ref<items::IFindRoutes> routes) {
  _catalogue = std::move(catalogue);
  _routes = std::move(routes);
  _routes->OnChanged += {this, [this] {
                           if (IsActiveAndEnabled()) ShowRows();
                         }};
}

void FindPanel::Awake() {
  while (_findObjects.size() < InitialListSize) {
    _findObjects.push_back(engine::Clone(*_row, _scroll->Content()));
    _findObjects.back()->SetActive(false);
  }
}

void FindPanel::Show(const std::optional<items::ItemData>& item, bool showBorders) {
  if (!item) return Hide();
  _item = _catalogue->Complete(*item);
  SetActive(true);
  _borders->SetActive(showBorders);
  ShowItemName(*_headerText, *_catalogue, _item);
  ShowRows();
  _scroll->ScrollTo({0, 0});
}

void FindPanel::Hide() {
  SetActive(false);
}

void FindPanel::ShowRows() {
  const items::IFindRoutes::Routes routes = _routes->RoutesTo(_item, DismantleHere);
  while (_findObjects.size() < routes.size()) _findObjects.push_back(engine::Clone(*_row, _scroll->Content()));
  for (std::size_t i = 0; i < _findObjects.size(); ++i) {
    _findObjects[i]->SetActive(i < routes.size());
    if (i < routes.size()) _findObjects[i]->SetData(routes[i]);
  }
  _helpText->SetActive(!routes.empty());
  _noLocationsText->SetActive(routes.empty());
}

}  // namespace corvane::ui
