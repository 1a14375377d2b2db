/*
 * Shows one route as a row and carries out the option chosen on it. Filling the row sets its
 * texts, icon, stars, lock, indicators and buttons, and keeps the options and the followed drop
 * table for later. A press runs the stored option by its index, and a drop limit signal can turn
 * the first button off in between. The route's type is the index into both the icons and the
 * header colours.
 */
#include "game/ui/find/find_panel_object.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/ui/molecules/molecule.h"
#include "game/ui/molecules/star_rating_molecule.h"

namespace corvane::ui {

namespace {

bool IsPictured(items::ItemCategory category) {
  using enum items::ItemCategory;
  return category != Default && category != Shard && category != Materials;
}

}  // namespace

CORVANE_COMPONENT(FindPanelObject);

void FindPanelObject::Describe(Fields<FindPanelObject>& f) {
  f("headerIcon", &FindPanelObject::_headerIcon).Required();
  f("header", &FindPanelObject::_header).Required();
  f("description", &FindPanelObject::_description).Required();
  f("stars", &FindPanelObject::_stars).Required();
  f("lock", &FindPanelObject::_lock).Required();
  f("buttons", &FindPanelObject::_buttons).Required();
  f("indicators", &FindPanelObject::_indicators).Required();
  f("tooltips", &FindPanelObject::_tooltips);
  f("icons", &FindPanelObject::_icons);
  f("headerColors", &FindPanelObject::_headerColors);
  f.Operation("Choose", &FindPanelObject::Choose);
}

// The subscription lasts only while the row is enabled, so hidden rows do not react to drop
// limits.
void FindPanelObject::OnEnable() {
  _bus->Subscribe(this, &FindPanelObject::OnDropLimitRefreshed);
}

void FindPanelObject::OnDisable() {
  if (_bus) _bus->UnsubscribeAll(*this);
}

void FindPanelObject::OnDropLimitRefreshed(const items::LootDropLimitRefreshedSignal& refreshed) {
  if (!_followedTable || _options.empty() || _buttons.empty()) return;
  const std::string arena = TableName(items::EResetDropCounterTable::arena);
  const std::string dismantling = TableName(items::EResetDropCounterTable::dismantling);
  // Refreshes of these two tables are passed over, even if the row follows one of them. Any other
  // refresh prompts a look at the followed table, whichever table the signal names.
  if (refreshed.Table == arena || refreshed.Table == dismantling) return;
  const std::string followed = TableName(*_followedTable);
  // Both counts must be used up: with no uses but one reset left, the button stays as it is.
  if (_drops->GetDropTableUsesLeft(followed) < 1 && _drops->GetDropTableResetsLeft(followed) < 1) {
    _buttons.front()->SetInteractable(false);
  }
}

void FindPanelObject::SetData(const items::FindRoute& route) {
  const auto type = static_cast<std::size_t>(route.Type);
  if (route.Type == items::FindPanelObjectType::None) {
    Log::Info("FindPanelObject: Object type is none! => icon not set");
    _headerIcon->SetSprite({});
  } else {
    _headerIcon->SetSprite(_icons.at(type));
  }
  _header->SetText(route.Header);
  // The colour is looked up for None too, so the list needs an entry for it, while the icon list
  // is not read in that case. A list too short for the type makes `at` throw.
  _header->SetColor(_headerColors.at(type));
  _description->SetText(route.Description);
  _description->SetActive(!route.Description.empty());
  _stars->SetActive(route.Stars.has_value());
  if (route.Stars) _stars->SetStarRating(*route.Stars);
  _lock->SetActive(route.IsLocked);

  // Categories keep their positions: with a shard first and a pictured category second, indicator
  // 0 is hidden and indicator 1 shown. Categories beyond the last indicator are not shown.
  for (std::size_t i = 0; i < _indicators.size(); ++i) {
    // Shards and materials have no indicator; their position stays empty.
    const bool isUsed = i < route.DismantleCategories.size() && IsPictured(route.DismantleCategories[i]);
    _indicators[i]->SetActive(isUsed);
    if (!isUsed) continue;
    data::ShowSprite(_indicators[i], _assets->GetCategoryIcon(route.DismantleCategories[i]));
    if (i < _tooltips.size() && _tooltips[i]) _tooltips[i]->Hide();
  }

  // Replaced even when empty, or the table of the row's former route could still turn off a
  // button.
  _followedTable = route.FollowedTable;
  _options = route.Options;
  for (std::size_t i = 0; i < _buttons.size(); ++i) {
    _buttons[i]->SetActive(i < _options.size());
    if (i >= _options.size()) continue;
    // This also undoes what a drop limit signal did to the button under the former route.
    _buttons[i]->SetInteractable(_options[i].IsEnabled);
    _buttons[i]->GetComponentInChildren<engine::LocalizedText>(engine::Inactive::Include)->SetTerm(_options[i].Term);
  }
}

void FindPanelObject::Choose(int option) {
  _options.at(option).Action();
}

}  // namespace corvane::ui
