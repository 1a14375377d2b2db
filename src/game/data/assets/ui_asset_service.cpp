/*
 * Maps items, categories, ranks, currencies and plain names to a sheet and a sprite name, and
 * loads the sprite asynchronously. Such look-ups meet in GetSprite, which shares one load for each
 * sheet and name, while LoadSprite turns an asset error into an empty sprite. Overloads that take
 * an item id or an ItemData first get hold of the GSItem and then hand over to the overload for
 * it. The icon collection, GetShopIcon and the first step of GetShopSprite go round the shared
 * loads. Quality sets are loaded with the service and searched without waiting.
 */
#include "game/data/assets/ui_asset_service.h"

#include <algorithm>

#include "core/enum_names.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/assets/catalogue.h"
#include "game/data/assets/asset_service.h"
#include "game/data/assets/i_database_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/model/reward.h"

namespace corvane::data {
namespace {

using items::GSItem;
using items::ItemData;
using SpriteLoad = UiAssetService::SpriteLoad;

// These serve as sheet arguments and, in GetShopIcon, as the part of a catalogue key before the
// bracket.
constexpr const char* InterfaceSheet = "Interface";
constexpr const char* StaticInterfaceSheet = "InterfaceStatic";
constexpr const char* ShopSheet = "Shop";
constexpr const char* ItemIconSheet = "Items";
constexpr const char* FlagSheet = "Flags";
constexpr const char* GuardsSheet = "Guards_Full";
constexpr const char* PilotsSheet = "Pilots_Full";

// GetSprite treats this name like a blank one: no load, no cache entry and no log line.
constexpr std::string_view NoSprite = "-1";
// GetRank subtracts from this and clamps to it, so the icon numbers run from 00 to 20.
constexpr std::int32_t LowestRank = 20;

}  // namespace

UiAssetService::UiAssetService(IDatabaseController& database, Lazy<items::IGameItemService> gameItemService)
    : _database(database),
      _gameItemService(std::move(gameItemService)),
      _itemQualityAssets(ItemQualityAssetReferences::LoadAll()) {}

SpriteLoad UiAssetService::GetSprite(std::string sheet, std::string name) {
  if (IsBlank(name) || name == NoSprite) return {};
  // The key is built from copies, so both strings are still whole for the load below. If the key
  // is known, nothing starts and the caller gets the kept load, finished or not.
  const auto [entry, isNew] = _sprites.try_emplace({sheet, name});
  // Inserting into a std::map leaves other iterators valid, so the entry still holds if further
  // keys are added before this assignment.
  if (isNew) entry->second = LoadSprite(std::move(sheet), std::move(name));
  return entry->second;
}

// The strings are taken by value because a coroutine must own what it uses after a suspension;
// references to a caller's temporaries would dangle.
SpriteLoad UiAssetService::LoadSprite(std::string sheet, std::string name) {
  try {
    co_return co_await AssetService::GetSprite(sheet, name);
  } catch (const engine::AssetError& error) {
    Log::Error("UiAssetService: {}", error.what());
  }
  co_return {};
}

// Prefers the data that the item carries, and asks the item service only if that has no ItemID but
// the item has an Id. With neither, the carried data comes back as it is, and callers must cope
// with its empty fields.
GSItem UiAssetService::EntryOf(const ItemData& item) const {
  return item.GameItemData.ItemID || !item.Id ? item.GameItemData : _gameItemService->GetItem(*item.Id);
}

SpriteLoad UiAssetService::GetPilotPortrait(const GSItem& item) {
  return item.Category() == items::ItemCategory::Pilot ? GetSprite(PilotsSheet, item.ModelID) : SpriteLoad();
}

SpriteLoad UiAssetService::GetPilotPortrait(int itemId) {
  return GetPilotPortrait(_gameItemService->GetItem(itemId));
}

// Tests ModelID rather than ItemID, since ModelID names the portrait. Either way the GSItem
// overload still checks that the category is Pilot.
SpriteLoad UiAssetService::GetPilotPortrait(const std::optional<ItemData>& item) {
  if (!item) return {};
  if (!item->GameItemData.ModelID.empty()) return GetPilotPortrait(item->GameItemData);
  return item->Id ? GetPilotPortrait(_gameItemService->GetItem(*item->Id)) : SpriteLoad();
}

// NameID decides whether there is a guard at all, but IconID names the picture. A blank IconID
// still ends as an empty sprite in GetSprite.
SpriteLoad UiAssetService::GetGuardPortrait(const GSItem& item) {
  return item.NameID.empty() ? SpriteLoad() : GetGuardPortrait(item.IconID);
}

SpriteLoad UiAssetService::GetGuardPortrait(std::string guardName) {
  return GetSprite(GuardsSheet, std::move(guardName));
}

SpriteLoad UiAssetService::GetGuardPortrait(int itemId) {
  return GetGuardPortrait(_gameItemService->GetItem(itemId));
}

SpriteLoad UiAssetService::GetGuardPortrait(const std::optional<ItemData>& item) {
  return item ? GetGuardPortrait(EntryOf(*item)) : SpriteLoad();
}

SpriteLoad UiAssetService::GetItemIcon(const GSItem& item) {
  return item.ItemID ? GetItemIcon(item.IconID) : SpriteLoad();
}

SpriteLoad UiAssetService::GetItemIcon(const ItemData& item) {
  return GetItemIcon(EntryOf(item));
}

// Needs an Id even when GameItemData is filled in, whereas the ItemData overload would use that
// data without one.
SpriteLoad UiAssetService::GetItemIcon(const std::optional<ItemData>& item) {
  return item && item->Id ? GetItemIcon(*item) : SpriteLoad();
}

SpriteLoad UiAssetService::GetItemIcon(std::string iconId) {
  return GetSprite(ItemIconSheet, std::move(iconId));
}

SpriteLoad UiAssetService::GetGuardInitiativeIcon(const GSItem& item) {
  // An IconID of "guard_full" becomes "guard_initiative". One without "full" stays as it is and
  // gives the ordinary icon.
  return item.ItemID ? GetItemIcon(ReplaceAll(item.IconID, "full", "initiative")) : SpriteLoad();
}

SpriteLoad UiAssetService::GetGuardInitiativeIcon(const std::optional<ItemData>& item) {
  return item ? GetGuardInitiativeIcon(EntryOf(*item)) : SpriteLoad();
}

Async<std::vector<std::pair<std::string, engine::Sprite>>> UiAssetService::GetItemIconsCollection(
    std::vector<std::string> iconIds) {
  // Keeps the first place of a repeated id before the order is reversed: a, b, a becomes a, b and
  // is returned as b, a.
  std::vector<std::string> distinct;
  for (std::string& id : iconIds) {
    if (std::ranges::find(distinct, id) == distinct.end()) distinct.push_back(std::move(id));
  }
  std::vector<std::pair<std::string, engine::Sprite>> icons;
  for (auto id = distinct.rbegin(); id != distinct.rend(); ++id) {
    engine::Sprite icon;
    // Calling LoadSprite directly skips the checks in GetSprite, so they are repeated here. A
    // blank id or "-1" still gets its pair, with an empty sprite.
    if (!IsBlank(*id) && *id != NoSprite) icon = co_await LoadSprite(ItemIconSheet, *id);
    icons.emplace_back(std::move(*id), std::move(icon));
  }
  co_return icons;
}

// Fills a local map and stores it only when complete. A throw leaves _categoryIcons unset, so the
// next request builds again; sprite loads begun before the throw stay in _sprites.
void UiAssetService::BuildCategoryIcons() {
  std::map<items::ItemCategory, SpriteLoad> icons;
  for (const EnumEntry& category : EnumEntries<items::ItemCategory>()) {
    // The enum entry's name is the database key, so renaming a category means renaming its record
    // as well.
    const auto entry = _database.Lookup<ItemCategoryImageMeta>(category.Name);
    if (!entry) {
      throw std::runtime_error(
          fmt::format("UiAssetService: the category {} has no image in the local database", category.Name));
    }
    icons.emplace(static_cast<items::ItemCategory>(category.Value), GetSprite(InterfaceSheet, entry->Large));
  }
  _categoryIcons = std::move(icons);
}

SpriteLoad UiAssetService::GetCategoryIcon(items::ItemCategory category) {
  if (!_categoryIcons) BuildCategoryIcons();
  const auto found = _categoryIcons->find(category);
  // Reached for a value that is not among the listed entries of the enum.
  if (found == _categoryIcons->end()) co_return {};
  co_return co_await found->second;
}

SpriteLoad UiAssetService::GetCategoryIcon(int itemId) {
  return GetCategoryIcon(_gameItemService->GetItem(itemId).Category());
}

SpriteLoad UiAssetService::GetRewardIcon(const Shared<items::Reward>& reward) {
  if (const auto currency = reward.As<items::CurrencyReward>()) return GetCurrency(currency->CurrencyType());
  if (const auto item = reward.As<items::ItemReward>()) return GetItemIcon(_gameItemService->GetItem(item->Id));
  return {};
}

// Counts down from the lowest rank: rank 1 gives icon_rank_19, rank 20 gives icon_rank_00, and
// rank 25 is clamped from -5 to 00.
SpriteLoad UiAssetService::GetRank(std::int64_t rank) {
  const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(rank));
  return GetSprite(InterfaceSheet, fmt::format("icon_rank_{:02}", std::clamp(LowestRank - low, 0, LowestRank)));
}

SpriteLoad UiAssetService::GetStat(std::string_view stat) {
  if (const auto entry = _database.Lookup<StatImageMeta>(stat))
    return GetSprite(StaticInterfaceSheet, entry->Identifier);
  Log::Error("{} is missing from the stat db.", stat);
  return {};
}

SpriteLoad UiAssetService::GetCurrency(items::Currencies currency) {
  switch (currency) {
    case items::Currencies::Sparks: return GetSprite(ShopSheet, "CV_currency_cells0001");
    case items::Currencies::Credits: return GetSprite(ShopSheet, "CV_currency_credits_icon");
    case items::Currencies::Timer: return GetSprite(InterfaceSheet, "icon_btn_clock");
    case items::Currencies::XP: return GetSprite(InterfaceSheet, "icon_btn_xp");
    // A currency without a case here gets an empty sprite, and nothing is logged.
    default: return {};
  }
}

SpriteLoad UiAssetService::GetQuestTagIcon(std::string_view tag) {
  const auto entry = _database.Lookup<QuestTagImageMeta>(tag);
  if (!entry) return {};
  // The test is on the prefix alone. For other sheet names it is Bundle, not SheetName, that is
  // passed on as the sheet.
  return GetSprite(entry->SheetName.starts_with(InterfaceSheet) ? InterfaceSheet : entry->Bundle, entry->Identifier);
}

SpriteLoad UiAssetService::GetFeatureUnlockIcon(std::string imageId) {
  return GetSprite(InterfaceSheet, std::move(imageId));
}

SpriteLoad UiAssetService::GetFlag(std::string countryCode) {
  return GetSprite(FlagSheet, std::move(countryCode));
}

engine::Sprite UiAssetService::GetShopIcon(std::string_view name) {
  for (const char* sheet : {InterfaceSheet, StaticInterfaceSheet}) {
    const std::string key = fmt::format("{}[{}]", sheet, name);
    // HasSprite comes first so that a name found in neither sheet never reaches the load. With the
    // name in both sheets, Interface wins.
    if (engine::Assets().HasSprite(key)) return engine::Assets().LoadSpriteNow(key);
  }
  return {};
}

// Asks AssetService directly so that a miss in the shop sheet is a warning and not an error. That
// first step is made anew for each call; only the fallback is shared through GetSprite.
SpriteLoad UiAssetService::GetShopSprite(std::string name) {
  if (name.empty()) {
    Log::Error("Null or empty spriteName!");
    co_return {};
  }
  engine::Sprite sprite;
  try {
    sprite = co_await AssetService::GetSprite(ShopSheet, name);
  } catch (const engine::AssetError&) {
    Log::Warning("Sprite {} not found in shop sheet and caused exception", name);
  }
  // An empty sprite without an exception also falls through. The second await stands outside the
  // handler because C++ allows no co_await in a catch block.
  if (sprite) co_return sprite;
  Log::Warning("Shop sprite {} not found in ShopSheet => fallbacking to Interface sheet", name);
  co_return co_await GetSprite(InterfaceSheet, name);
}

SpriteLoad UiAssetService::GetShopProductBackgroundSpriteByCategoryId(std::string categoryId) {
  return GetSprite(ShopSheet, std::move(categoryId));
}

SpriteLoad UiAssetService::GetShopProductSpriteByImageId(std::string imageId) {
  return GetSprite(ShopSheet, std::move(imageId));
}

// Goes through the sets for the wanted quality first and then for Neutral. The result is null if
// neither is loaded, so callers have to check it.
QualityAssets UiAssetService::GetQualityAssets(items::ItemQuality quality) const {
  for (const auto wanted : {quality, items::ItemQuality::Neutral}) {
    for (const auto& assets : _itemQualityAssets) {
      if (assets->Quality == wanted) return assets;
    }
  }
  return nullptr;
}

QualityAssets UiAssetService::GetQualityAssetsOfRating(std::optional<int> starRating) const {
  return GetQualityAssets(items::ItemQualityConverter::ConvertStarRating(starRating.value_or(1)));
}

QualityAssets UiAssetService::GetQualityAssets(const GSItem& item) const {
  return GetQualityAssetsOfRating(item.StarRating);
}

QualityAssets UiAssetService::GetQualityAssets(const std::optional<ItemData>& item) const {
  // EntryOf lets an item that carries only an Id be looked up before its star rating is read.
  return GetQualityAssets(item ? EntryOf(*item) : GSItem());
}

}  // namespace corvane::data
