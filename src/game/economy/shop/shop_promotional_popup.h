#pragma once

#include "core/core_fwd.h"
#include "game/economy/model/shop_signals.h"
#include "game/economy/shop/shop_promotional_popup_signal.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::economy {

class IShopController;
class ShopProduct;

/// Offers one product on a large tile, until the player closes it or the product is sold out or gone.
class ShopPromotionalPopup final : public ui::BasePopup {
 public:
  using Signal = ShopPromotionalPopupSignal;

  static void Describe(Fields<ShopPromotionalPopup>& f);
  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  void OnClosed() override { _signal.CloseAction(_didBuy); }
  bool Shows(int productId) const;
  void OnProductUpdated(const BackendProductUpdatedSignal& signal);
  void OnProductRefilled(const ProductRefillTimerElapsedSignal& signal);
  void OnProductExpired(const ProductExpiredSignal& signal);

  Ref<SignalBus> _signalBus;
  Ref<IShopController> _shop;
  Ref<ShopProduct> _shopProduct;
  Signal _signal;
  bool _didBuy = false;

 public:
  using Services = engine::Injected<&ShopPromotionalPopup::_signalBus, &ShopPromotionalPopup::_shop>;
};

}  // namespace corvane::economy
