#pragma once

#include <string>

#include "core/callback.h"

namespace corvane::economy {

/// The request for the popup that offers the shop when a currency is short. Known as `ShopRedirectPopup::Signal`.
struct ShopRedirectPopupSignal {
  /// The wallet's key.
  std::string Currency;
  Callback<void()> OnClose;
};

}  // namespace corvane::economy
