#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/callback.h"
#include "core/event.h"
#include "core/ref.h"
#include "engine/render/sprite.h"
#include "game/app/i_gs_initialize.h"
#include "game/economy/model/shop_documents.h"
#include "game/economy/model/shop_signals.h"

namespace corvane::economy {

class ProductListing;

/// A tab with what the client has looked up for it. Both are empty for a faulty tab.
struct ShopTab : ShopTabs {
  engine::Sprite ShopTabSprite;
  std::string ShopTabTitleTerm;
};

/// The shop's catalogue. It is built once at the account load; after that its products only change in place, which
/// the signals of shop_signals.h announce.
class IShopController : public app::IGSInitialize {
 public:
  using Products = std::vector<Shared<BackendProduct>>;

  /// In the backend's order, hidden ones included.
  virtual const Products& AllGSProducts() const = 0;
  /// A product's countdowns and texts; empty for an unknown id.
  virtual Ref<ProductListing> Listing(int productId) const = 0;
  /// Checks the price, buys and shows the rewards. A purchase that fails fires `ProductNotPurchasedSignal`.
  virtual void PurchaseProduct(int backendProductId) = 0;

  virtual const std::vector<ShopTab>& Tabs() const = 0;
  /// By client case, each in the order in which it is shown.
  virtual const std::map<std::string, Products>& ProductLists() const = 0;
  /// The lists of the tab's client cases, one after the other.
  virtual Products ProductsOf(const ShopTabs& tab) const = 0;
  /// From the shop's sheet, or else the first other that has it.
  virtual Async<engine::Sprite> GetProductSprite(std::string spriteName) = 0;

  /// Marks every visible product of the tab as seen.
  virtual void CheckProductsSeen(const ShopTabs& tab) = 0;
  virtual int UnseenTotalProductsCount() const = 0;
  virtual int TabUnseenProductsCount(const ShopTabs& tab) const = 0;
  virtual bool ProductSeen(int productId) const = 0;
  virtual void SetProductSeen(int productId) = 0;
  virtual bool TabHasFreeUnclaimedProducts(const ShopTabs& tab) const = 0;
  virtual bool TabHasVisibleProducts(const ShopTabs& tab) const = 0;

  /// Promotes the next product that is due, if there is one. `onClose` learns whether the player bought.
  virtual bool ShowPopupProduct(Callback<void(bool)> onClose) = 0;

  Event<> ProductsSeenCountChanged;
};

}  // namespace corvane::economy
