#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/async.h"
#include "core/dependency.h"
#include "core/object.h"
#include "core/shared.h"
#include "engine/render/sprite.h"
#include "game/data/assets/item_quality_asset_references.h"
#include "game/items/items_fwd.h"
#include "game/items/model/currencies.h"
#include "game/items/model/item_data.h"

namespace corvane::data {

class IDatabaseController;

/// Where screens get their portraits and icons, and the looks of item qualities. A service, bound as itself.
///
/// Hand a look-up to `ShowSprite` (show_sprite.h), or await it. None fails: an absent input, a blank name or "-1" gives
/// an empty sprite, and so does a name that its sheet lacks, which is logged as an error.
class UiAssetService final : public Object {
 public:
  using SpriteLoad = Async<engine::Sprite>;

  UiAssetService(IDatabaseController& database, Lazy<items::IGameItemService> gameItemService);

  SpriteLoad GetPilotPortrait(const items::GSItem& item);
  SpriteLoad GetPilotPortrait(int itemId);
  SpriteLoad GetPilotPortrait(const std::optional<items::ItemData>& item);

  SpriteLoad GetGuardPortrait(const items::GSItem& item);
  SpriteLoad GetGuardPortrait(std::string guardName);
  SpriteLoad GetGuardPortrait(int itemId);
  SpriteLoad GetGuardPortrait(const std::optional<items::ItemData>& item);

  SpriteLoad GetItemIcon(const items::GSItem& item);
  SpriteLoad GetItemIcon(const items::ItemData& item);
  SpriteLoad GetItemIcon(const std::optional<items::ItemData>& item);
  SpriteLoad GetItemIcon(std::string iconId);
  /// Each id once, from the last to the first, each loaded anew.
  Async<std::vector<std::pair<std::string, engine::Sprite>>> GetItemIconsCollection(std::vector<std::string> iconIds);

  SpriteLoad GetGuardInitiativeIcon(const items::GSItem& item);
  SpriteLoad GetGuardInitiativeIcon(const std::optional<items::ItemData>& item);

  SpriteLoad GetCategoryIcon(items::ItemCategory category);
  SpriteLoad GetCategoryIcon(int itemId);
  SpriteLoad GetRewardIcon(const Shared<items::Reward>& reward);
  SpriteLoad GetRank(std::int64_t rank);
  SpriteLoad GetStat(std::string_view stat);
  SpriteLoad GetCurrency(items::Currencies currency);
  SpriteLoad GetQuestTagIcon(std::string_view tag);
  SpriteLoad GetFeatureUnlockIcon(std::string imageId);
  SpriteLoad GetFlag(std::string countryCode);

  /// From either interface atlas, at once. A miss is no error.
  engine::Sprite GetShopIcon(std::string_view name);
  /// From the shop's sheet, or else the interface atlas.
  SpriteLoad GetShopSprite(std::string name);
  SpriteLoad GetShopProductBackgroundSpriteByCategoryId(std::string categoryId);
  SpriteLoad GetShopProductSpriteByImageId(std::string imageId);

  /// These answer at once. An absent star rating or item counts as one star; a quality without a set as Neutral.
  QualityAssets GetQualityAssets(items::ItemQuality quality) const;
  QualityAssets GetQualityAssetsOfRating(std::optional<int> starRating) const;
  QualityAssets GetQualityAssets(const items::GSItem& item) const;
  QualityAssets GetQualityAssets(const std::optional<items::ItemData>& item) const;

 private:
  SpriteLoad GetSprite(std::string sheet, std::string name);
  SpriteLoad LoadSprite(std::string sheet, std::string name);
  items::GSItem EntryOf(const items::ItemData& item) const;
  /// Throws for a category that the local database lacks, and then keeps nothing.
  void BuildCategoryIcons();

  IDatabaseController& _database;
  Lazy<items::IGameItemService> _gameItemService;
  std::vector<QualityAssets> _itemQualityAssets;
  /// By sheet and name. It holds loads under way and misses too, so that each is made, and reported, once.
  std::map<std::pair<std::string, std::string>, SpriteLoad> _sprites;
  /// Built at the first request, for every category at once.
  std::optional<std::map<items::ItemCategory, SpriteLoad>> _categoryIcons;
};

}  // namespace corvane::data
