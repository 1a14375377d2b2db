/*
 * Gathers what a reward card shows from the sprite service, the item catalogue, the inventory and
 * the crafting chains. GetData is the centre: it tells currencies from items, fills one preview
 * record and waits for the icon last. It relies on the other methods for currency names and icons
 * and for the item behind a shard. A reward of another kind comes back with only neutral quality
 * and the reward itself.
 */
#include "game/economy/rewards/reward_asset_service.h"

#include <algorithm>

#include "core/enum_names.h"
#include "engine/assets/catalogue.h"
#include "engine/text/localization.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"

namespace corvane::economy {
namespace {

constexpr std::string_view TicketSprite = "Shop[ticket]";

}  // namespace

using namespace items;

Async<engine::Sprite> RewardAssetService::GetRewardIcon(const Shared<items::Reward>& reward) {
  return _assets.GetRewardIcon(reward);
}

Async<engine::Sprite> RewardAssetService::GetCurrencyIcon(Currencies currency) {
  // The sprite service has no ticket among its currencies; a card of one would stand empty.
  if (currency == Currencies::Ticket)
    return Async<engine::Sprite>::Completed(engine::Assets().LoadSpriteNow(TicketSprite));
  return _assets.GetCurrency(currency);
}

std::string RewardAssetService::GetCurrencyName(Currencies currency) const {
  switch (currency) {
    case Currencies::Sparks: return engine::Localize("Common/PremiumCurrency");
    case Currencies::Credits: return engine::Localize("Common/StandardCurrency");
    case Currencies::XP: return engine::Localize("Common/XP");
    // Tickets are rewards too, and a player should not read a stand-in name for one.
    case Currencies::Ticket: return engine::Localize("Common/Ticket");
    // Makes a currency without a text of its own stand out on screen, while still telling which
    // one it is.
    default: return std::string(EnumName(currency)) + "?!";
  }
}

ItemData RewardAssetService::GetOwnedItemOfShard(std::optional<int> shardId) const {
  if (!shardId) return {};
  const std::vector<GSItem> chain = _crafting->GetItemsRelatedToShard(*shardId);
  for (const ItemData& entry : _inventory.Inventory().Items) {
    // The first match in inventory order wins. Entries with a count of 0 are passed over, as the
    // player no longer holds them.
    if (entry.Count > 0 && std::ranges::find(chain, entry.Id, &GSItem::ItemID) != chain.end()) return entry;
  }
  return {};
}

// The reward is taken by value, so the coroutine still holds it after each wait.
Async<ui::RewardPreviewData> RewardAssetService::GetData(Shared<items::Reward> reward, bool showShardAsItem) {
  ui::RewardPreviewData data{.ItemQuality = _assets.GetQualityAssets(ItemQuality::Neutral), .Reward = reward};
  if (const auto currency = reward.As<CurrencyReward>()) {
    const Currencies type = currency->CurrencyType();
    data.IsCurrency = true;
    data.Amount = currency->Amount;
    // The name is looked up when the callback runs, not now.
    data.LocalizedCurrencyName = {this, [this, type] { return GetCurrencyName(type); }};
    data.ItemIcon = co_await GetCurrencyIcon(type);
  } else if (const auto item = reward.As<ItemReward>()) {
    data.IsItem = true;
    data.Amount = item->Count;
    data.Original = _catalogue.GetItem(item->Id);
    data.Category = data.Original.Category();
    // A copy, so that swapping the pictured item for a shard leaves Original as the shard.
    GSItem shown = data.Original;
    if (data.Category == ItemCategory::Shard) {
      data.Current = GetOwnedItemOfShard(shown.ItemID);
      // The card shows how many shards are given, not how many of the owned item there are: a
      // reward of 20 shards reads 20 even if one pilot is held.
      data.Current.Count = item->Count;
      if (showShardAsItem) shown = data.Current.GameItemData;
    } else {
      data.Current = {.Id = item->Id, .Level = item->Level, .Count = item->Count, .GameItemData = shown};
      data.ItemQuality = _assets.GetQualityAssets(shown);
      // Below level 1 the text stays unset.
      if (item->Level >= 1) data.Level = std::to_string(item->Level);
    }
    // For a shard this is the rating of the owned item, since Current was replaced above.
    data.StarRating = data.Current.GameItemData.StarRating.value_or(0);
    data.ItemIcon = co_await _assets.GetItemIcon(shown);
  }
  co_return data;
}

}  // namespace corvane::economy
