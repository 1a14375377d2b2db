/*
 * Shows a single product on a tile and reports on closing whether the player bought. Show fills
 * the tile and subscribes to the shop's signals; from then on the handlers either refresh the tile
 * or close the popup. _didBuy collects the result along the way, and OnClosed passes it to the
 * CloseAction of the request.
 */
#include "game/economy/shop/shop_promotional_popup.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/time.h"
#include "engine/scene/component_type.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/economy/shop/shop_product.h"

namespace corvane::economy {
namespace {

constexpr Logger PopupLog("ShopPromotionalPopup: ");

}  // namespace

CORVANE_COMPONENT(ShopPromotionalPopup);

void ShopPromotionalPopup::Describe(Fields<ShopPromotionalPopup>& f) {
  f.Base<BasePopup>();
  f("shopProduct", &ShopPromotionalPopup::_shopProduct).Required();
}

void ShopPromotionalPopup::Show(Signal signal) {
  _signal = std::move(signal);
  if (!_signal.GsProduct) {
    PopupLog.Error("Product is null!");
    // Closes before anything is subscribed, with _didBuy still false.
    return Close();
  }
  _shopProduct->SetProduct(_signal.GsProduct->ProductID, true);
  // Being offered here counts as seen, so the tile is drawn without the new mark and the shop is
  // told as well.
  _shop->SetProductSeen(_signal.GsProduct->ProductID);
  // Subscribed after the tile is filled, because the handlers compare each signal with the tile's
  // product.
  _signalBus->Subscribe(this, &ShopPromotionalPopup::OnProductUpdated);
  _signalBus->Subscribe(this, &ShopPromotionalPopup::OnProductRefilled);
  _signalBus->Subscribe(this, &ShopPromotionalPopup::OnProductExpired);
  _signalBus->Subscribe<ProductPurchasedSignal>({this, [this] { _didBuy = true; }});
}

// Also false while the popup is closing, so a late signal neither redraws the tile nor closes the
// popup again.
bool ShopPromotionalPopup::Shows(int productId) const {
  return !IsClosing() && _shopProduct->ProductID() == productId;
}

void ShopPromotionalPopup::OnProductUpdated(const BackendProductUpdatedSignal& signal) {
  if (!signal.GSProduct) {
    PopupLog.Error("GSProduct is null!");
    return Close();
  }
  const BackendProduct& product = *signal.GSProduct;
  if (!Shows(product.ProductID)) return;
  if (!product.IsVisible(Time::Now())) return Close();
  // With 2 left the tile is redrawn and the popup stays; with 0 it closes.
  if (product.PurchaseCount->CurrentCount > 0) return _shopProduct->UpdateProduct();
  PopupLog.Info("Purchase count reached zero!");
  // A stock that has run out counts as bought, whether or not ProductPurchasedSignal has arrived.
  _didBuy = true;
  Close();
}

void ShopPromotionalPopup::OnProductRefilled(const ProductRefillTimerElapsedSignal& signal) {
  // Only stock, countdowns and button are redrawn, as a refill leaves pictures and texts alone.
  if (Shows(signal.ProductId)) _shopProduct->OnPurchaseCountUpdated();
}

void ShopPromotionalPopup::OnProductExpired(const ProductExpiredSignal& signal) {
  if (Shows(signal.ProductId)) Close();
}

}  // namespace corvane::economy
