#pragma once

#include "core/callback.h"
#include "core/shared.h"
#include "game/economy/model/backend_product.h"

namespace corvane::economy {

/// The request for the popup that offers one product of the catalogue. Known as `ShopPromotionalPopup::Signal`.
struct ShopPromotionalPopupSignal {
  Shared<BackendProduct> GsProduct;
  /// Learns whether the player bought.
  Callback<void(bool)> CloseAction;
};

}  // namespace corvane::economy
