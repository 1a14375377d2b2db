/*
 * Shows a pilot with its next shard step and starts that step on a tap. SetData asks the crafting
 * service for the pilot's shard standing, from which the buttons and the price follow, and
 * ShowStep draws the pilot against the state it would reach. The two click methods act through the
 * handler on whatever is selected at that moment, so Initialize has to run before SetData or a
 * tap.
 */
#include "game/items/screen/pilot_upgrade_panel.h"

#include "core/log.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_game_item_service.h"
#include "game/items/model/currencies.h"
#include "game/items/model/item_list.h"
#include "game/items/screen/i_item_handler.h"
#include "game/items/screen/step_price.h"
#include "game/ui/item_texts.h"
#include "game/ui/molecules/purchase_button_molecule.h"
#include "game/ui/molecules/shard_panel_molecule.h"
#include "game/ui/molecules/star_rating_molecule.h"
#include "game/ui/molecules/stats_container.h"

namespace corvane::items {

CORVANE_COMPONENT(PilotUpgradePanel);

void PilotUpgradePanel::Describe(Fields<PilotUpgradePanel>& f) {
  f("header", &PilotUpgradePanel::_header).Required();
  f("portrait", &PilotUpgradePanel::_portrait).Required();
  f("pilotName", &PilotUpgradePanel::_pilotName).Required();
  f("power", &PilotUpgradePanel::_power).Required();
  f("powerDelta", &PilotUpgradePanel::_powerDelta).Required();
  f("stars", &PilotUpgradePanel::_stars).Required();
  f("shards", &PilotUpgradePanel::_shards).Required();
  f("stats", &PilotUpgradePanel::_stats).Required();
  f("unlock", &PilotUpgradePanel::_unlock).Required();
  f("upgradePilot", &PilotUpgradePanel::_upgradePilot).Required();
  f("atMaxLevel", &PilotUpgradePanel::_atMaxLevel).Required();
  f.Operation("OnPilotUnlockButtonClick", &PilotUpgradePanel::OnPilotUnlockButtonClick);
  f.Operation("OnPilotUpgradeButtonClick", &PilotUpgradePanel::OnPilotUpgradeButtonClick);
}

void PilotUpgradePanel::Initialize(Ref<IItemHandler> handler) {
  _handler = std::move(handler);
}

void PilotUpgradePanel::SetData(const ItemData& pilot) {
  ShowItemName(*_pilotName, *_catalogue, pilot);
  data::ShowSprite(_portrait, _assets->GetPilotPortrait(pilot.GameItemData));
  // Set both ways on each call, so that the grey of a locked pilot does not stay on the portrait
  // for an unlocked one.
  _portrait->Node().GetOrAddComponent<engine::GreyEffect>().SetEnabled(IsLockedPilot(pilot));

  const auto standing = _crafting->GetShardStanding(pilot);
  // Of _atMaxLevel, _unlock and _upgradePilot at most one shows: the first at the maximum, the
  // second while locked, the third once unlocked. Without a standing all three are hidden.
  const bool hasStep = standing && !standing->IsMax;
  ShowStep(pilot, standing ? standing->Next : std::nullopt);
  _shards->SetActive(standing.has_value());
  _atMaxLevel->SetActive(standing && standing->IsMax);
  _unlock->SetActive(hasStep && !standing->IsUnlocked);
  _upgradePilot->SetActive(hasStep && standing->IsUnlocked);
  if (standing) {
    _shards->SetData(standing->Held, standing->Required, standing->IsMax, standing->Shard);
    _header->SetTerm(standing->IsUnlocked ? "Common/Button/Upgrade" : "Common/Button/Unlock");
    _unlock->SetInteractable(standing->CanUnlock());
    // Kept because a tap on the upgrade button has this price checked, not one read anew.
    _costsData = ShowStepPrice(*_upgradePilot, {standing->Price});
    _upgradePilot->SetInteractable(standing->CanUpgrade());
    ReportOddities(pilot, *standing);
  }
  _handler->ShowFindPanel(pilot);
}

// Only logs, and changes nothing on the panel. At the maximum there is no step to check; a locked
// pilot is checked for CanUnlock, an unlocked one for its price.
void PilotUpgradePanel::ReportOddities(const ItemData& pilot, const crafting::ShardStanding& standing) {
  if (standing.IsMax) return;
  if (!standing.IsUnlocked) {
    if (!standing.CanUnlock()) Log::Warning("PilotUpgradePanel: Weird pilot {}", pilot.IdOrNone());
  } else if (!standing.Price) {
    Log::Error("ItemViewSelectedItemPanel: Pilot upgrade credits cost is null!!");
  } else if (ToLower(standing.Price->CurrencyType) != WalletKey(Currencies::Credits)) {
    Log::Error("ItemViewSelectedItemPanel: Pilot upgrade costs something else than credits!!!");
  }
}

void PilotUpgradePanel::ShowStep(const ItemData& pilot, const std::optional<ItemData>& next) {
  const ItemData result = _catalogue->Complete(next.value_or(pilot));
  // The stars are those of the result: a pilot of 3 stars whose next step has 4 shows 4. The flag
  // is set for a next step or a locked pilot, when the player does not hold those stars yet.
  _stars->SetStarRating(result.GameItemData.StarRating.value_or(0), next || IsLockedPilot(pilot));

  // A missing modifier counts as 0. From 10 to 15 the gain is 5 and gets a plus sign; a gain of 0
  // or below leaves the text empty.
  const float gain = result.GameItemData.PowerModifier.value_or(0) - pilot.GameItemData.PowerModifier.value_or(0);
  _power->SetText(ui::CalculatePowerModAsString(pilot.GameItemData));
  _powerDelta->SetText(gain > 0 ? "+ " + data::LocalizationHelper::FormatStatsNumber(gain, true) : std::string());
  if (next) {
    _stats->PopulateItemStatsComparison(result, pilot);
  } else {
    _stats->PopulateItemStats(pilot);
  }
}

void PilotUpgradePanel::OnPilotUnlockButtonClick() {
  // No price is checked here, unlike for the upgrade, and without a selection the tap does
  // nothing.
  if (const auto pilot = _handler->SelectedItem()) _handler->UnlockItem(*pilot);
}

void PilotUpgradePanel::OnPilotUpgradeButtonClick() {
  UpgradeSelectedItem(*_transactions, _costsData, _handler);
}

}  // namespace corvane::items
