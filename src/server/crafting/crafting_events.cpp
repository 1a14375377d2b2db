/*
 * Handles the requests that change what a player's items are: levelling, raising to the next star,
 * unlocking, crafting and dismantling. Each handler looks up the rule in the content, refuses what
 * the rule does not allow, takes the price and changes the inventory, and then replies or grants
 * the yield. The two star upgrades differ only in their checks and share one routine. Levelling,
 * star upgrades and dismantling also raise a happening for other areas to react to.
 */
#include "core/codec.h"
#include "game/crafting/model/crafting_details.h"
#include "game/crafting/model/crafting_responses.h"
#include "game/crafting/model/item_level_details.h"
#include "game/data/model/dismantle_details.h"
#include "game/data/model/dismantle_drop_list.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/item_leveling_calculator.h"
#include "server/crafting/crafting_happenings.h"
#include "server/frame/content.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"
#include "server/items/catalogue.h"
#include "server/items/loot.h"
#include "server/items/squads.h"
#include "server/items/unique_items.h"

namespace corvane::server {
namespace {

using items::CostsData;
using items::ItemData;

// Together with the limit on pieces this bounds the work of one request to 200,000 rolls.
constexpr std::size_t MostDismantledStacks = 20;
constexpr int MostPiecesInAStack = 10'000;

// Guards and pilots are unlocked and upgraded by item id alone, while equipment is told apart by
// level and fitting.
bool IsUnique(const items::GSItem& item) {
  return item.Category() == items::ItemCategory::Guard || item.Category() == items::ItemCategory::Pilot;
}

ItemData Piece(int itemId, int level) {
  return {.Id = itemId, .Level = level, .Count = 1};
}

/// The piece that a request means: the fitting that it names, or else `loose`.
ItemData NamedPiece(Request& request, const ItemData& loose) {
  const std::string equipmentId = request.Has("equipmentID") ? request.Text("equipmentID") : "";
  // An empty id, or one that starts with "temp", names no fitting held by the server, so the loose
  // item counts, at level 1 if none is given.
  if (equipmentId.empty() || equipmentId.starts_with("temp")) return Piece(loose.IdOrNone(), loose.Level.value_or(1));
  return OrRefuse(request.GetPlayer().State<Roster>().FindFitting(equipmentId), "invalid-equipmentID");
}

/// Pays, and gives the items paid as the client takes them out of its inventory.
std::vector<ItemData> Consume(Player& player, CostsData price) {
  // Paid with the levels as the price states them; only the copy for the reply has its missing
  // levels filled in as 1.
  player.Pay(price);
  for (ItemData& item : price.ItemCosts) item.Level = item.Level.value_or(1);
  return price.ItemCosts;
}

void LevelItem(Request& request) {
  Player& player = request.GetPlayer();
  const Catalogue catalogue(request.GetContent());
  ItemData piece = NamedPiece(request, request.Optional<ItemData>("itemData").value_or(ItemData()));
  const auto& rule = OrRefuse(catalogue.FindLevelDetails(piece.IdOrNone()), "invalid-itemID");
  const int from = piece.Level.value_or(1);
  const int to = request.Int("newLevel");
  // Asking for the current level gets an error of its own, ahead of the general range check.
  Require(to != from, crafting::LevelItemResponse::Error::ErrorItemCurrentLevel);
  // The player's level is the ceiling for items, and a level cannot go down. This must hold before
  // the cost is worked out over the range.
  Require(from >= 1 && to > from && to <= player.Level(), "invalid-upgrade-level");

  const auto cost = items::ItemLevelingCalculator::CalculateCost(rule, from, to);
  CostsData price(items::Currencies::Credits, cost.Credits);
  // Some steps cost credits only, and then no item entry is added to the price.
  if (cost.ItemsData.Id && cost.ItemsData.Count > 0) price.ItemCosts.push_back(cost.ItemsData);
  player.Pay(price);

  // Counts the stack at the old level after the payment and before the change. The reply carries
  // it as the state before the upgrade.
  piece.Count = player.State<Inventory>().Count(piece.IdOrNone(), from);
  TransformPiece(request, player, piece, piece.IdOrNone(), to);
  ItemData levelled = Piece(piece.IdOrNone(), to);
  // A fitted piece keeps its id, so the reply still points to the same fitting.
  levelled.EquipmentId = piece.EquipmentId;
  request.Reply(
      "upgradeDetails",
      crafting::LevelItemDetails{levelled, piece, crafting::UpgradeStats{items::StatsOfItem(levelled, catalogue)}});
  // Reports levels gained, not the level reached: from 3 to 7 counts as 4.
  request.Raise(ItemLevelled{player, to - from});
}

/// The next star starts again at level 1.
void Upgrade(Request& request, const ItemData& piece) {
  Player& player = request.GetPlayer();
  const auto& step = OrRefuse(Catalogue(request.GetContent()).FindStep(piece.IdOrNone()), "invalid-itemID");
  // Either sign of the end of the chain is enough to refuse, and the next id is read only after
  // this check.
  Require(step.NextStarRatingID && !step.IsHighestStarRating, "item-at-highest-star");

  TransformPiece(request, player, piece, *step.NextStarRatingID, 1);
  request.Reply("craftingDetails", crafting::UpgradingItemDetails{Piece(*step.NextStarRatingID, 1),
                                                                  Consume(player, CostsData(step.Cost))});
  request.Raise(ItemUpgraded{player, *step.NextStarRatingID});
}

void UpgradeEquipment(Request& request) {
  const ItemData piece = NamedPiece(request, Piece(request.Int("itemID"), request.Int("level")));
  // The shared routine takes any item that has a next star, so the category has to be checked
  // here.
  Require(IsEquipment(Catalogue(request.GetContent()).Item(piece.IdOrNone()).Category()), "invalid-itemID");
  Upgrade(request, piece);
}

void UpgradeUnique(Request& request) {
  const int itemId = request.Int("itemID");
  Require(IsUnique(Catalogue(request.GetContent()).Item(itemId)), "invalid-itemID");
  // Unique items go in at level 1, whatever the client sends besides the id.
  Upgrade(request, Piece(itemId, 1));
}

void UnlockUnique(Request& request) {
  Player& player = request.GetPlayer();
  const Catalogue catalogue(request.GetContent());
  const int itemId = request.Int("itemID");
  const items::GSItem& item = catalogue.Item(itemId);
  // Only the lowest star of a chain can be unlocked; the higher ones are reached by upgrading.
  Require(IsUnique(item) && item.UnlockCost && catalogue.Chain(itemId).front() == itemId, "invalid-itemID");
  // Any star of the chain counts as held, so a guard already upgraded cannot be unlocked a second
  // time.
  Require(!HeldStarOf(catalogue, player, itemId), "item-already-unlocked");

  CostsData price;
  price.ItemCosts.push_back(
      {.Id = static_cast<int>(item.UnlockCost->ItemID), .Count = static_cast<int>(item.UnlockCost->ItemCount)});
  // The price holds exactly the one item added above, so there is always a first entry.
  request.Reply("itemsConsumed", Consume(player, price).front());
  request.Reply("itemID", itemId);
  player.State<Inventory>().Add(itemId, 1, 1);
}

void Craft(Request& request) {
  Player& player = request.GetPlayer();
  const int itemId = request.Int("newItemID");
  const auto& recipe =
      OrRefuse(request.GetContent().Find("BaseCraftingDetails", &crafting::BaseCraftingDetails::NewItemId, itemId),
               "invalid-itemID");
  // Payment comes before the item is added, so a refused payment gives nothing.
  request.Reply("craftingDetails",
                crafting::UpgradingItemDetails{Piece(itemId, 1), Consume(player, CostsData(recipe.Cost))});
  player.State<Inventory>().Add(itemId, 1, 1);
}

/// Adds up equal items and currencies, so that the yield of many pieces is delivered as a few rewards.
void AddTo(Loot& total, const Loot& more) {
  for (const auto& reward : more) {
    const auto item = reward.As<items::ItemReward>();
    const auto currency = reward.As<items::CurrencyReward>();
    // Adds the reward to a known one of the same item or currency and tells whether it did. The
    // search stops at the first success, so an amount is added once: three pieces worth 5 credits
    // each end as one reward of 15.
    const auto absorbs = [&](const Shared<items::Reward>& known) {
      if (const auto sum = known.As<items::ItemReward>(); sum && item && sum->Id == item->Id) {
        sum->Count += item->Count;
        return true;
      }
      if (const auto sum = known.As<items::CurrencyReward>();
          sum && currency && sum->CurrencyString == currency->CurrencyString) {
        sum->Amount += currency->Amount;
        return true;
      }
      return false;
    };
    // A new reward is copied through JSON into an object of its own. Sharing the original would
    // let later sums change the drop list in the content.
    if (!std::ranges::any_of(total, absorbs))
      total.push_back(FromJson<Shared<items::Reward>>(ToJson(reward, WholeRecords)));
  }
}

const data::DismantleDetails& DismantlingRuleOf(const items::GSItem& item, const Content& content) {
  return OrRefuse(content.FindIf<data::DismantleDetails>("DismantleDetails",
                                                         [&](const auto& rule) {
                                                           // Anything but equipment matches no rule and is
                                                           // refused with the same error as an unknown rating.
                                                           return IsEquipment(item.Category()) &&
                                                                  rule.Category() == item.Category() &&
                                                                  rule.StarRating == item.StarRating;
                                                         }),
                  "invalid-itemID");
}

void Dismantle(Request& request) {
  Player& player = request.GetPlayer();
  const Content& content = request.GetContent();
  const auto stacks = request.Read<std::vector<items::ItemDataRaw>>("itemList");
  Require(!stacks.empty() && stacks.size() <= MostDismantledStacks, Errors::InvalidData);

  Loot guaranteed;
  Loot dropped;
  int pieces = 0;
  for (const items::ItemDataRaw& stack : stacks) {
    // The count is bounded before it is used to multiply the price and to drive the loop.
    Require(stack.Count >= 1 && stack.Count <= MostPiecesInAStack, Errors::InvalidData);
    const auto& rule = DismantlingRuleOf(Catalogue(content).Item(stack.Id), content);
    // Earlier stacks are already removed at this point, so an item listed twice is measured
    // against what is left.
    Require(stack.Count <= FreeCountOf(player, stack.Id, stack.Level), "item-not-free");
    // Widened before multiplying: 300,000 credits for 10,000 pieces make 3,000,000,000, which does
    // not fit 32 bits.
    player.Pay("credits", std::int64_t{rule.CreditCost} * stack.Count);
    player.State<Inventory>().Remove(stack.Id, stack.Level, stack.Count);

    const auto& drops =
        OrRefuse(content.Find("DismantleDropList", &data::DismantleDropList::DropId, rule.DropID), Errors::Internal);
    // Each piece rolls on its own, so ten pieces can drop ten different things.
    for (int i = 0; i < stack.Count; ++i) {
      AddTo(guaranteed, drops.GuaranteedRewards);
      AddTo(dropped, RollDismantling(drops, request.GetRandom()));
    }
    pieces += stack.Count;
  }
  // Granted once after all stacks, with guaranteed and rolled yields kept apart under their own
  // sources.
  player.Grant(guaranteed, "dismantle-item-guarenteed");
  player.Grant(dropped, "dismantle-item");
  request.Raise(ItemsDismantled{player, pieces});
}

}  // namespace

// Ties each client request to its handler. The names are what the client sends, so they cannot
// change on one side alone.
CORVANE_SERVER_AREA("crafting", area) {
  area.Event("LEVEL_ITEM", &LevelItem);
  area.Event("UPGRADE_EQUIPMENT", &UpgradeEquipment);
  area.Event("UPGRADE_UNIQUE_ITEM", &UpgradeUnique);
  area.Event("UNLOCK_UNIQUE_ITEM", &UnlockUnique);
  area.Event("CRAFT_NEW_ITEM", &Craft);
  area.Event("BULK_DISMANTLE", &Dismantle);
}

}  // namespace corvane::server
