#include "server/items/catalogue.h"

#include "core/fields.h"
#include "game/crafting/model/crafting_details.h"
#include "game/crafting/model/item_level_details.h"
#include "game/guards/model/unit.h"
#include "server/frame/content.h"
#include "server/frame/refusal.h"

namespace corvane::server {
namespace {

using crafting::EquipmentCraftingDetails;
using items::GSItem;
using items::ItemStats;

constexpr std::string_view ItemCollection = "GameItems";
constexpr std::string_view ChainCollection = "EquipmentCraftingDetails";

const GSItem* FindEntry(const Content& content, int itemId) {
  return content.FindIf<items::SyncedGSItem>(ItemCollection, [=](const GSItem& item) { return item.ItemID == itemId; });
}

}  // namespace

const std::vector<items::SyncedGSItem>& Catalogue::Items() const {
  return _content.All<items::SyncedGSItem>(ItemCollection);
}

const GSItem& Catalogue::Item(int itemId) const {
  return OrRefuse(FindEntry(_content, itemId), "invalid-itemID");
}

GSItem Catalogue::FindItem(int itemId) const {
  const GSItem* entry = FindEntry(_content, itemId);
  if (entry == nullptr) return {};
  GSItem item = *entry;
  if (const auto* stats = _content.Find("BaseStatsStructures", &ItemStats::StatsStructureID, item.BaseStatsID))
    item.BaseStats = *stats;
  for (const int64_t id : item.StatsModifierIDs) {
    if (const auto* stats = _content.Find("StatsModifiers", &ItemStats::StatsStructureID, id))
      item.StatsModifiers.push_back(*stats);
  }
  return item;
}

const crafting::ItemLevelDetails* Catalogue::FindLevelDetails(int itemId) const {
  return _content.Find("ItemLevelDetails", &crafting::ItemLevelDetails::ItemID, itemId);
}

const EquipmentCraftingDetails* Catalogue::FindStep(int itemId) const {
  return _content.Find(ChainCollection, &EquipmentCraftingDetails::ItemID, itemId);
}

std::vector<int> Catalogue::Chain(int itemId) const {
  std::vector<int> chain{itemId};
  while (const auto* step = _content.Find(ChainCollection, &EquipmentCraftingDetails::NextStarRatingID, chain.front()))
    chain.insert(chain.begin(), step->ItemID);
  for (const auto* step = FindStep(itemId); step != nullptr && step->NextStarRatingID; step = FindStep(chain.back()))
    chain.push_back(*step->NextStarRatingID);
  return chain;
}

void Catalogue::Complete(guards::Unit& unit) const {
  for (auto* slot : {&unit.Guard, &unit.Pilot, &unit.Weapon, &unit.Armor, &unit.Core, &unit.Sensor}) {
    if (!*slot) continue;
    items::ItemData& item = **slot;
    item.GameItemData = FindItem(item.IdOrNone());
    if (item.GameItemData.IsPilotOrGuard()) item.Unlocked = true;
  }
  unit.Stats = items::UnitStats(unit, *this);
  unit.UnitPowerLevel = static_cast<float>(items::TotalPower(unit, *this));
  if (unit.Guard) unit.SpecialAttackIDs = unit.Guard->GameItemData.CustomAttributes.SpecialAttackIDs;
}

}  // namespace corvane::server
