/*
 * Compares an item with its next star, both taken at the highest level the player can reach, so
 * that only the star makes the difference. `Show` builds both versions through `AtMaxLevel` and
 * fills in power, gain and stats; without a next star it shows the item alone. `_baseItemId`
 * remembers the item on show, to save the work when the same one is passed again.
 */
#include "game/items/screen/item_upgrade_stats_panel.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "game/backend/account/i_character_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/molecules/stats_container.h"

namespace corvane::items {

using data::LocalizationHelper::FormatStatsNumber;

namespace {

constexpr Logger ComparisonLog("ItemView: ");

}  // namespace

CORVANE_COMPONENT(ItemUpgradeStatsPanel);

void ItemUpgradeStatsPanel::Describe(Fields<ItemUpgradeStatsPanel>& f) {
  f("title", &ItemUpgradeStatsPanel::_title).Required();
  f("description", &ItemUpgradeStatsPanel::_description).Required();
  f("powerArea", &ItemUpgradeStatsPanel::_powerArea).Required();
  f("power", &ItemUpgradeStatsPanel::_power).Required();
  f("powerDelta", &ItemUpgradeStatsPanel::_powerDelta).Required();
  f("stats", &ItemUpgradeStatsPanel::_stats).Required();
  f("levelResetWarning", &ItemUpgradeStatsPanel::_levelResetWarning).Required();
}

void ItemUpgradeStatsPanel::Show(const std::optional<ItemData>& baseItem) {
  SetActive(true);
  if (!baseItem) return PopulateEmpty();
  _title->SetActive(true);
  _description->SetTerm("Interface/Crafting/ItemComparisonDescription");
  _powerArea->SetActive(true);
  // The id is enough to compare, because the item's own level has no part in what is shown. The
  // lines above still run each time; `Hide` and `PopulateEmpty` clear the id, so the next item is
  // filled in anew.
  if (_baseItemId == baseItem->Id) return;
  _baseItemId = baseItem->Id;

  const int maxLevel = _character->MaxLevel();
  const ItemData base = AtMaxLevel(*baseItem);
  if (!base.GameItemData.ItemID) {
    ComparisonLog.Error("Item {} GameItemData.ItemID is null!", baseItem->Id.value_or(0));
    // This also forgets the id stored above, so the next `Show` looks the item up again.
    return PopulateEmpty();
  }
  const float power = GSItemExtension::CalculatePower(base.GameItemData, maxLevel);
  _title->SetParameter("AMOUNT", std::to_string(maxLevel));
  _power->SetText(FormatStatsNumber(power));

  const auto answer = _crafting->GetUpgradeCost(base);
  const bool hasNextStar = answer && answer->CraftingDetails;
  _levelResetWarning->SetActive(hasNextStar);
  _powerDelta->SetActive(hasNextStar);
  if (!hasNextStar) return _stats->PopulateItemStats(base);

  const ItemData next = AtMaxLevel(answer->CraftingDetails->NewItemData);
  // The gain is the difference at equal level: powers of 100 now and 130 with the next star give a
  // gain of 30.
  _powerDelta->SetText("+ " + FormatStatsNumber(GSItemExtension::CalculatePower(next.GameItemData, maxLevel) - power));
  _stats->PopulateItemStatsComparison(next, base);
}

void ItemUpgradeStatsPanel::Hide() {
  SetActive(false);
  _baseItemId.reset();
}

void ItemUpgradeStatsPanel::PopulateEmpty() {
  _baseItemId.reset();
  _title->SetActive(false);
  _description->SetTerm("Interface/Equipment/NothingSelectedSubline");
  _powerArea->SetActive(false);
  _power->SetText({});
  _powerDelta->SetText({});
  _levelResetWarning->SetActive(false);
  _stats->PopulateUnitStats({});
}

ItemData ItemUpgradeStatsPanel::AtMaxLevel(const ItemData& item) const {
  // Only the id and the level are handed over, and the catalogue fills in the rest. An item of
  // level 3 thus comes back as the same item at the maximum level, while the one passed in stays
  // as it is.
  return _catalogue->Complete({.Id = item.Id, .Level = _character->MaxLevel()});
}

}  // namespace corvane::items
