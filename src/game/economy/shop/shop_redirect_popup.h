#pragma once

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "game/data/data_fwd.h"
#include "game/economy/shop/shop_redirect_popup_signal.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::economy {

/// Says which currency is short and where it is earned, and offers the way to the shop.
class ShopRedirectPopup final : public ui::BasePopup {
 public:
  using Signal = ShopRedirectPopupSignal;

  static void Describe(Fields<ShopRedirectPopup>& f);
  void Show(Signal signal);
  void Dispose() override { Close(); }

 private:
  void OnClosed() override { _signal.OnClose(); }
  void OnShopButtonClicked();

  Ref<SignalBus> _signalBus;
  Ref<data::UiAssetService> _assets;
  Ref<engine::Image> _currency;
  Ref<engine::LocalizedText> _message;
  Signal _signal;

 public:
  using Services = engine::Injected<&ShopRedirectPopup::_signalBus, &ShopRedirectPopup::_assets>;
};

}  // namespace corvane::economy
