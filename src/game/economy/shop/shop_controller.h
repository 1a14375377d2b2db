/*
 * Declares the shop service, which owns the catalogue in several forms: the plain list, one
 * listing for each product ID, the sorted tabs and the products grouped by ClientCase. All of them
 * are filled during InitializeAsync and are empty before it. Views read them through
 * IShopController and ask for purchases by product ID, while the private handlers turn backend
 * answers into signals. The services arrive by reference and are not owned, so they have to
 * outlive the controller.
 */
#pragma once

#include <optional>

#include "core/owned.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/backend_fwd.h"
#include "game/backend/modules/i_shop_module.h"
#include "game/backend/script_messages.h"
#include "game/data/data_fwd.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/economy/shop/product_listing.h"
#include "game/economy/shop/promotion_queue.h"
#include "platform/platform_fwd.h"

namespace corvane::economy {

/// The service behind `IShopController`. What the player has seen and is shown is in shop_bookkeeping.cpp.
class ShopController final : public Object, public IShopController {
 public:
  ShopController(SignalBus& bus, backend::IGS_ShopModule& module, backend::ITransactionController& transactions,
                 backend::ICharacterController& character, data::ICloudSyncController& sync,
                 data::UiAssetService& assets, Shared<platform::PlatformServices> platform);

  // Turns true only at the end of a successful start-up, when the catalogue, the bookkeeping and
  // the message listener are in place.
  bool IsInitialized() const override { return _isInitialized; }
  // True while the sync and the product list are awaited; false again after a failure.
  bool IsInitializing() const override { return _isInitializing; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override;

  const Products& AllGSProducts() const override { return _products; }
  // Null for an unknown ID, and for every ID before the catalogue is taken or after retirement, so
  // callers have to check.
  Ref<ProductListing> Listing(int productId) const override;
  void PurchaseProduct(int backendProductId) override;
  const std::vector<ShopTab>& Tabs() const override { return _tabs; }
  const std::map<std::string, Products>& ProductLists() const override { return _productLists; }
  // Builds a new vector on each call, unlike the getters above, which return references to the
  // members.
  Products ProductsOf(const ShopTabs& tab) const override;
  Async<engine::Sprite> GetProductSprite(std::string spriteName) override;

  void CheckProductsSeen(const ShopTabs& tab) override;
  int UnseenTotalProductsCount() const override;
  int TabUnseenProductsCount(const ShopTabs& tab) const override;
  bool ProductSeen(int productId) const override;
  void SetProductSeen(int productId) override;
  bool TabHasFreeUnclaimedProducts(const ShopTabs& tab) const override;
  bool TabHasVisibleProducts(const ShopTabs& tab) const override;
  bool ShowPopupProduct(Callback<void(bool)> onClose) override;

 private:
  // Destroys the listings while the rest of the catalogue stays. From then on Listing finds
  // nothing and a purchase is reported as not made.
  void OnRetired() override { _listings.clear(); }
  void LoadTabs();
  void Decorate(ShopTab& tab) const;
  void TakeCatalogue(Products products);
  void OnProductUpdateMessage(const backend::ScriptMessage& message);

  // Reached from PurchaseProduct directly for a free product, or from the callback of the price
  // check.
  void SendPurchase(int productId, backend::ITransactionController::Permission permission);
  void OnPurchaseAnswered(int productId, const InitiatePurchaseResponse& response);
  void OnPurchaseFailed(int productId, const backend::GSError& error);
  void ApplyDetails(const TransactionDetails& details);
  void ReportNotPurchased(int productId);

  void LoadBookkeeping();
  void OnStartDateFulfilled(const ProductStartDateFulfilledSignal& signal);
  void MarkSeen(const ProductIds& ids);
  ProductIds VisibleIds() const;
  ProductIds VisibleIdsOf(const ShopTabs& tab) const;
  int CountUnseen(const ProductIds& ids) const;

  SignalBus& _signalBus;
  backend::IGS_ShopModule& _module;
  backend::ITransactionController& _transactions;
  backend::ICharacterController& _character;
  data::ICloudSyncController& _sync;
  data::UiAssetService& _assets;
  Shared<platform::PlatformServices> _platform;

  // In the backend's order, after the invalid products were removed.
  Products _products;
  // The sole owner of the listings; tiles and other users hold a Ref.
  std::map<int, Owned<ProductListing>> _listings;
  std::vector<ShopTab> _tabs;
  // Keyed by ClientCase. A key exists only once a product has used it, so a lookup has to allow
  // for its absence.
  std::map<std::string, Products> _productLists;
  // Both belong to a character, and so exist from the start-up on.
  std::optional<PromotionQueue> _promotions;
  std::optional<StoredIds> _seen;
  bool _isInitialized = false;
  bool _isInitializing = false;
};

}  // namespace corvane::economy
