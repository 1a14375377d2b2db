/*
 * Shows the uses left on one loot table's drop counter, with a button that asks for a refill.
 * Refresh sets all that is on screen from what the loot service says about _table. It runs on
 * enabling, on a change of table, and when the bus signal or the service event names this table. A
 * click only fires a signal with the table's name; the numbers wait for the next Refresh.
 */
#include "game/ui/molecules/loot_limit_panel.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_codecs.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/items/refresh_drop_limit_popup_signal.h"

namespace corvane::ui {
namespace {

using items::EResetDropCounterTable;
using items::TableName;

constexpr Logger PanelLog("LootLimitPanel: ");

}  // namespace

CORVANE_COMPONENT(LootLimitPanel);

void LootLimitPanel::Describe(Fields<LootLimitPanel>& f) {
  f("table", &LootLimitPanel::_table);
  f("currency", &LootLimitPanel::_currency);
  f("remaining", &LootLimitPanel::_remaining).Required();
  f("emoji", &LootLimitPanel::_emoji);
  f("limit", &LootLimitPanel::_limit);
  f("refill", &LootLimitPanel::_refill);
  f("hideRefreshButton", &LootLimitPanel::_hideRefreshButton);
  f("questSprite", &LootLimitPanel::_questSprite);
  f("challengeSprite", &LootLimitPanel::_challengeSprite);
  f.Operation("OnRefreshLootLimitButtonClicked", &LootLimitPanel::OnRefreshLootLimitButtonClicked);
}

void LootLimitPanel::OnEnable() {
  _bus->Subscribe(this, &LootLimitPanel::OnLimitRefreshed);
  _loot->OnLootTablesUpdated += {this, &LootLimitPanel::OnLootTablesUpdated};
  // Neither notice arrives while the panel is disabled, so the values are read afresh here.
  Refresh();
}

void LootLimitPanel::OnDisable() {
  _bus->UnsubscribeAll(*this);
  _loot->OnLootTablesUpdated.RemoveAll(*this);
}

void LootLimitPanel::ChangeTable(EResetDropCounterTable table) {
  ChangeTable(TableName(table));
}

void LootLimitPanel::ChangeTable(std::string table) {
  _table = std::move(table);
  Refresh();
}

void LootLimitPanel::Refresh() {
  // A blank table hides the panel and ends the refresh before the service is asked; a later
  // ChangeTable with a name shows it again through this same call.
  SetActive(!IsBlank(_table));
  if (IsBlank(_table)) {
    return PanelLog.Error("Couldn't set loot panel energy when table is null.  T={} GO={}", _table, Node().Path('.'));
  }

  const int full = _loot->GetDropTableDefaultMax(_table);
  _remainingLoot = _loot->GetDropTableUsesLeft(_table);
  _autoWinMaximum = _loot->AutoWinMaximum(_table);
  _remaining->SetText(std::to_string(_remainingLoot));
  // White while uses are left; a counter drained again goes back to the count's own colour rather than stay white.
  if (!_drainedColor) _drainedColor = _remaining->GetColor();
  // The label's own colour has to be read before this first write, or it could already be white.
  _remaining->SetColor(_remainingLoot >= 1 ? engine::Color::White : *_drainedColor);
  if (_limit) _limit->SetText(std::to_string(full));
  if (_emoji) _emoji->SetText(fmt::format(":{}:", _loot->GetEnergyName(_table)));

  if (_refill) {
    // With 0 of 10 uses and 2 resets left the button can be pressed. With 3 of 10 left it can't,
    // and it is hidden as well if _hideRefreshButton is set.
    const bool offered = (_remainingLoot == 0 || full == 0) && _loot->GetDropTableResetsLeft(_table) > 0;
    _refill->SetActive(offered || !_hideRefreshButton);
    _refill->SetInteractable(offered);
  }
  if (_currency && _table == TableName(EResetDropCounterTable::battle)) _currency->SetSprite(_questSprite);
  if (_currency && _table == TableName(EResetDropCounterTable::dailyChallenge)) _currency->SetSprite(_challengeSprite);
}

void LootLimitPanel::OnLimitRefreshed(const items::LootDropLimitRefreshedSignal& signal) {
  if (signal.Table == _table) Refresh();
}

void LootLimitPanel::OnLootTablesUpdated(const std::string& table, const items::DropCounter&) {
  // OnChange fires from here alone, and after Refresh, so that a listener reads the new
  // RemainingLoot.
  if (table != _table) return;
  Refresh();
  OnChange();
}

void LootLimitPanel::OnRefreshLootLimitButtonClicked() {
  _bus->Fire(items::RefreshDropLimitPopupSignal{_table});
}

}  // namespace corvane::ui
