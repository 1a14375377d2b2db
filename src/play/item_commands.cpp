// The commands that show the item widgets with the player's own items, as any screen would.
#include <fmt/format.h>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/template.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/loot_drop_table_service.h"
#include "game/items/refresh_drop_limit_popup_signal.h"
#include "game/items/widgets/depth_panel.h"
#include "game/ui/cards/item_card.h"
#include "game/ui/cards/item_shard_panel.h"
#include "game/ui/molecules/shard_panel_molecule.h"
#include "game/ui/molecules/stats_container.h"
#include "play/extensions.h"
#include "play/game_services.h"
#include "play/journey.h"

namespace corvane::play {
namespace {

using items::ItemCategory;
using ui::ItemCard;

// An upper bound: the number of tiles shown depends on the size of the inventory.
constexpr int MostTiles = 21;

// Fills the rows with the unit's three equipped items and one card without an item, then the tiles
// with a sample of the inventory.
void ShowCards(engine::SceneObject& sheet, const guards::Unit& unit) {
  const auto pool = FindService<ItemCard::Pool>();
  const auto rows = sheet.FindDescendant("rows");
  constexpr auto InList = ItemCard::ContextType::InventoryPanel_List;
  for (const auto& item : {unit.Guard, unit.Pilot, unit.Weapon}) {
    pool->Spawn({.ItemData = item, .Parent = rows, .Context = InList, .IsEquipped = true});
  }
  // Only a category is given here, so the card has no item to show.
  pool->Spawn({.Parent = rows, .CurrentItemCategory = ItemCategory::Core});

  const auto tiles = sheet.FindDescendant("tiles");
  const auto& held = FindService<items::IInventoryController>()->Inventory().Items;
  // Samples evenly across the inventory. The added one keeps the step above zero for short lists:
  // 20 items give step 1 and 20 tiles, 41 give step 2 and 21 tiles, 100 give step 5 and 20 tiles.
  for (std::size_t i = 0; i < held.size(); i += held.size() / MostTiles + 1) {
    pool->Spawn({.ItemData = held[i], .Parent = tiles, .IsTiled = true, .Context = InList});
  }
}

void ItemSheet(Journey& journey, Line&) {
  journey.Frames(0);
  engine::SceneObject& sheet =
      *engine::Instantiate("gallery/item_sheet", {}, {.InjectFrom = engine::ProjectContext::Current()});
  // The sheet is built around the first unit of the squad, so an empty squad throws here.
  const guards::Unit& unit = *FindService<guards::ISquadController>()->Squad()->Units.at(0);
  ShowCards(sheet, unit);

  const auto inventory = FindService<items::IInventoryController>();
  // Compares the last weapon in the inventory with the equipped one, so the unit must carry a
  // weapon.
  sheet.GetComponentInChildren<ui::StatsContainer>()->PopulateSelectedItemStatsComparison(
      inventory->GetItemsByCategory(ItemCategory::Weapon).back(), unit.Weapon.value());
  const items::ItemData shard = items::ItemData::Create(unit.Guard->GameItemData.UnlockCost.value());
  const int held = inventory->GetAvailableItemsCount({}, shard);
  // Asks for one shard more than the player holds, so the panel is always one short: 4 held are
  // set against 5.
  sheet.GetComponentInChildren<ui::ShardPanelMolecule>()->SetData(held, held + 1, false, shard);
  sheet.GetComponentInChildren<ui::ItemShardPanel>()->SetShards(3, 5, false);
  sheet.GetComponentInChildren<items::DepthPanel>()->SetData(4);
}

// Returns as soon as the popup is asked for. The outcome arrives later through the callback and
// appears only in the log.
void OfferRefill(Journey&, Line& line) {
  const std::string table = line.Word();
  const auto drops = FindService<items::LootDropTableService>();
  // Captures by value, since the callback outlives this function. The counter is shared so that
  // copies of the callback count together, and a second report is logged as an error.
  const auto report = [drops, table, reports = Share(0)](bool hasUses) {
    if (++*reports > 1) Log::Error("The refill popup has reported twice");
    Log::Info("Journey: refill {}, {} left", hasUses ? "done" : "refused", drops->GetDropTableUsesLeft(table));
  };
  FindService<SignalBus>()->Fire(items::RefreshDropLimitPopupSignal{table, {drops, report}});
}

const bool registered = Register({
    Command{"item-sheet", "item-sheet", &ItemSheet},
    Command{"offer-refill", "offer-refill COUNTER", &OfferRefill},
});

}  // namespace
}  // namespace corvane::play
