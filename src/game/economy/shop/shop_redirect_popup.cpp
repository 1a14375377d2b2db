/*
 * Tells the player which currency is short and leads to the shop on a click. Show matches the
 * requested wallet key to one of two currencies and sets message and picture from it; the button
 * closes the popup and changes the view.
 */
#include "game/economy/shop/shop_redirect_popup.h"

#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "game/app/view_signals.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"

namespace corvane::economy {

CORVANE_COMPONENT(ShopRedirectPopup);

void ShopRedirectPopup::Describe(Fields<ShopRedirectPopup>& f) {
  f.Base<BasePopup>();
  f("currency", &ShopRedirectPopup::_currency).Required();
  f("message", &ShopRedirectPopup::_message).Required();
  f.Operation("OnShopButtonClicked", &ShopRedirectPopup::OnShopButtonClicked);
}

void ShopRedirectPopup::Show(Signal signal) {
  _signal = std::move(signal);
  for (const items::Currencies currency : {items::Currencies::Credits, items::Currencies::Sparks}) {
    const std::string key = items::WalletKey(currency);
    // Case is ignored in the comparison, but the term below is built from the wallet's own key, so
    // its spelling does not depend on the request. A key that fits neither currency leaves message
    // and picture untouched.
    if (!EqualsIgnoreCase(_signal.Currency, key)) continue;
    _message->SetTerm("Shop/short/" + key);
    data::ShowOverrideSprite(_currency, _assets->GetCurrency(currency));
  }
}

void ShopRedirectPopup::OnShopButtonClicked() {
  // A copy of its own, because closing may destroy the popup together with its members while the
  // bus is still needed below.
  const Ref<SignalBus> bus = _signalBus;
  CloseNow();
  bus->Fire(app::ChangeViewSignal{app::States::Shop});
}

}  // namespace corvane::economy
