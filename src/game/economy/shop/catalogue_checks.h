#pragma once

#include <optional>
#include <span>
#include <string>

#include "core/log.h"
#include "game/economy/shop/i_shop_controller.h"

namespace corvane::economy {

inline constexpr Logger ShopLog("ShopController: ");

/// Why the client cannot sell the product, if it cannot. The reason may be empty when an error was logged instead.
std::optional<std::string> FaultOf(const BackendProduct& product);
/// Logs and drops the products that have a fault.
void RemoveInvalidProducts(IShopController::Products& products);
/// Logs all that is wrong with the first faulty tab.
bool VerifyTabs(std::span<const ShopTab> tabs);

}  // namespace corvane::economy
