#pragma once

#include "core/shared.h"
#include "game/economy/model/backend_product.h"

namespace corvane::economy {

/// The data of a `ChangeViewSignal` that opens the shop on a product's tab.
struct ShopViewLoadParams {
  Shared<BackendProduct> SelectedProduct;
};

}  // namespace corvane::economy
