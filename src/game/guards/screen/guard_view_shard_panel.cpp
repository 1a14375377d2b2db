/*
 * Shows a guard's shards and offers to find more, to unlock or to upgrade. SetData keeps the price
 * as costs, which a tap hands to the transaction controller. Once that grants permission, the
 * panel raises an event with it and does no unlocking or upgrading itself.
 */
#include "game/guards/screen/guard_view_shard_panel.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/data/localization/localization_helper.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/molecules/shard_panel_molecule.h"

namespace corvane::guards {

using Permission = backend::ITransactionController::Permission;

namespace {

constexpr Logger ShardPanelLog("GuardViewShardPanel: ");

}  // namespace

CORVANE_COMPONENT(GuardViewShardPanel);

void GuardViewShardPanel::Describe(Fields<GuardViewShardPanel>& f) {
  f("shards", &GuardViewShardPanel::_shardPanelMolecule).Required();
  f("find", &GuardViewShardPanel::_findButton).Required();
  f("unlock", &GuardViewShardPanel::_unlockButton).Required();
  f("upgrade", &GuardViewShardPanel::_upgradeButton).Required();
  f("price", &GuardViewShardPanel::_price).Required();
  f("creditsIcon", &GuardViewShardPanel::_creditsIcon).Required();
  f("sparksIcon", &GuardViewShardPanel::_sparksIcon).Required();
  f.Operation("OnGuardUnlockButtonClick", &GuardViewShardPanel::OnGuardUnlockButtonClick);
  f.Operation("OnGuardUpgradeButtonClick", &GuardViewShardPanel::OnGuardUpgradeButtonClick);
}

void GuardViewShardPanel::SetData(const std::optional<crafting::ShardStanding>& shards) {
  SetActive(shards.has_value());
  // Only the shard display is cleared. The buttons, price and costs keep their last values, hidden
  // with the panel, until the next standing replaces them.
  if (!shards) return _shardPanelMolecule->Clear();

  _shardPanelMolecule->SetData(shards->Held, shards->Required, shards->IsMax, shards->Shard);
  _findButton->SetActive(!shards->HasEnough());
  _unlockButton->SetActive(shards->CanUnlock());
  _upgradeButton->SetActive(shards->CanUpgrade());
  // Lifts the block that a granted upgrade puts on the button. The button stays blocked until
  // SetData runs again, so every upgrade has to end in a call to it.
  _upgradeButton->SetInteractable(true);

  const auto& price = shards->Price;
  const auto currency = price ? price->Currency() : std::nullopt;
  // A price whose currency is not recognised gives default costs, though its amount still appears
  // on the label.
  _costsData = currency ? items::CostsData(*currency, price->Amount()) : items::CostsData();
  _price->SetText(price ? data::LocalizationHelper::FormatCurrencyNumber(price->Amount()) : "");
  // An empty currency equals neither value, so both icons hide when there is no price.
  _creditsIcon->SetActive(currency == items::Currencies::Credits);
  _sparksIcon->SetActive(currency == items::Currencies::Sparks);
  // The checks below concern upgrades alone: a missing price is not reported for a guard that is
  // locked or lacks shards.
  if (!shards->CanUpgrade()) return;
  if (!price) {
    ShardPanelLog.Error("Impossible state for shard panel!");
    _price->SetText("Upgrade ?!");
  } else if (currency != items::Currencies::Credits && currency != items::Currencies::Sparks) {
    ShardPanelLog.Error("GuardView: Invalid currency {}", price->CurrencyType);
  }
}

void GuardViewShardPanel::OnGuardUnlockButtonClick() {
  _transactions->PreProcessTransaction(_costsData, {this, [this](Permission permission) {
                                                      if (permission) OnUnlock(*permission);
                                                    }});
}

void GuardViewShardPanel::OnGuardUpgradeButtonClick() {
  const auto upgrade = [this](Permission permission) {
    if (!permission) return;
    // Blocked before the event goes out, so that a second tap cannot ask for the same upgrade
    // again.
    _upgradeButton->SetInteractable(false);
    OnUpgrade(*permission);
  };
  _transactions->PreProcessTransaction(_costsData, {this, upgrade});
}

}  // namespace corvane::guards
