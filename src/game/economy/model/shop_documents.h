/*
 * Holds the synced data from which the shop is laid out: tabs, products and packages. The types
 * are plain data that the Describe functions bind to document keys. Only the visibility of a tab
 * is worked out, from its text, when it is asked for.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "game/data/model/sync_type.h"
#include "game/economy/model/backend_product.h"
#include "game/items/model/item_data.h"

namespace corvane::economy {

enum class ShopTabVisibility { None, Static, Dynamic };

struct ShopTabClientCase {
  std::string ClientCase;
  std::string ListType;
  int ClientCaseSortingID = 0;

  static void Describe(Fields<ShopTabClientCase>& f);
};

/// A document of "ShopTabs": one tab, and the product lists that it shows.
struct ShopTabs : data::ISyncType {
  int TabID = 0;
  std::string StudioName;
  std::string LocaID;
  std::string ShopTabVisibilityString;
  bool Spotlight = false;
  int TabSortingID = 0;
  std::vector<ShopTabClientCase> ClientCaseList;

  // Read from the text at each call, so no second copy can fall out of step with it.
  ShopTabVisibility Visibility() const { return MemberOrNone<ShopTabVisibility>(ShopTabVisibilityString); }

  static void Describe(Fields<ShopTabs>& f);
};

/// A document of "Products".
struct ProductSynced : data::ISyncType {
  // The type is qualified because the member bears the same name and would otherwise change what
  // the name means inside the struct.
  std::optional<economy::ClientFields> ClientFields;
  std::optional<economy::CostDetails> CostDetails;
  int ProductId = 0;
  std::vector<Reward> Rewards;
  std::optional<economy::PurchaseCount> PurchaseCount;

  static void Describe(Fields<ProductSynced>& f);
};

/// A document of "Packages".
struct Content : data::ISyncType {
  // Optional, so an amount that was never set can be told from 0.
  std::optional<int> Credits;
  std::optional<int> Sparks;
  std::optional<int> Experience;
  std::optional<int> PackageId;
  std::string StudioName;
  std::vector<items::ItemData> ItemsData;

  static void Describe(Fields<Content>& f);
};

}  // namespace corvane::economy
