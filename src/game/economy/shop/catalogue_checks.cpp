/*
 * Decides which backend products the client can sell and whether the shop's tabs are usable.
 * RemoveInvalidProducts hands each product to FaultOf, which runs four checks in turn and stops at
 * the first that gives a reason. The optional itself is the verdict: no value means no fault,
 * while a text, even an empty one, means the product is dropped.
 */
#include "game/economy/shop/catalogue_checks.h"

#include <algorithm>

namespace corvane::economy {
namespace {

using Fault = std::optional<std::string>;

// A free product must have no costs and a paid one exactly one. With two costs, both are logged
// and the product is refused.
Fault CostFault(const BackendProduct& product) {
  if (!product.CostDetails) {
    ShopLog.Error("CostDetails is null!");
    return "";
  }
  const std::vector<Cost>& costs = product.CostDetails->Costs;
  if (product.CostDetails->Type == CostDetailsType::Free)
    return costs.empty() ? Fault() : "Costs present even though product is free!";
  if (costs.empty()) return "Costs missing for " + product.StudioName + "! => ignoring";
  if (costs.size() == 1) return std::nullopt;
  for (std::size_t index = 0; index < costs.size(); ++index) {
    ShopLog.Warning("Cost {}: CurrencyType: {}, CostType: {}, Amount: {}", index, EnumName(costs[index].CurrencyType),
                    EnumName(costs[index].Type), costs[index].Amount);
  }
  return "More than one cost! This is not supported!";
}

// The first fulfilled condition becomes the reason, with the client's list read before the
// backend's. Missing requirements are logged but are no fault, so a product can pass with
// CancelRequirements null and later readers have to test it.
Fault CancelFault(const BackendProduct& product) {
  if (!product.CancelRequirements) {
    ShopLog.Error("CanceRequirements is null!");
    return std::nullopt;
  }
  for (const CheckedByClient& condition : product.CancelRequirements->CheckedByClient) {
    if (condition.Fulfilled)
      return fmt::format("CancelRequirement (client check) fulfilled ({})", EnumName(condition.Requirement()));
  }
  for (const TriggeredByBackend& condition : product.CancelRequirements->TriggeredByBackend) {
    if (condition.Fulfilled)
      return fmt::format("CancelRequirement (backend trigger) fulfilled ({})", condition.RequirementName);
  }
  return std::nullopt;
}

// A product that passes has ClientFields, which ShopController::VisibleIds dereferences without a
// test.
Fault TileFault(const BackendProduct& product) {
  if (!product.ClientFields) return "ClientFields is null!";
  return product.ClientFields->PrefabType() == ClientFields::PrefabTypes::Banner ? "Prefab type is Banner" : Fault();
}

Fault StockFault(const BackendProduct& product) {
  if (!product.PurchaseCount) {
    ShopLog.Error("PurchaseCount is null!!!");
    return "";
  }
  const auto& refill = product.PurchaseCount->PurchaseRefill;
  // A count of 0 is acceptable if a refill can raise it: 0 with a refill type other than None
  // passes, while 0 with None, or with no refill at all, is a fault.
  const bool refills = refill && refill->Type() != PurchaseRefill::RefillTypes::None;
  if (product.PurchaseCount->CurrentCount != 0 || refills) return std::nullopt;
  return "PurchaseCount has reached zero with RefillType.None";
}

}  // namespace

Fault FaultOf(const BackendProduct& product) {
  for (const auto check : {CostFault, CancelFault, TileFault, StockFault}) {
    if (Fault fault = check(product)) return fault;
  }
  return std::nullopt;
}

void RemoveInvalidProducts(IShopController::Products& products) {
  std::erase_if(products, [](const Shared<BackendProduct>& product) {
    // Comes first because FaultOf takes a reference and the checks read through it.
    if (!product) {
      ShopLog.Error("Product is null!");
      return true;
    }
    const Fault fault = FaultOf(*product);
    if (!fault) return false;
    ShopLog.Warning("VerifyProduct: Product {} ({}) is not valid! ({})", product->ProductID, product->StudioName,
                    *fault);
    ShopLog.Warning("Removing invalid product {}", product->StudioName);
    return true;
  });
}

bool VerifyTabs(std::span<const ShopTab> tabs) {
  if (tabs.empty()) {
    ShopLog.Error("Null or empty shoptabs!");
    return false;
  }
  bool valid = true;
  // The reject helper clears `valid` without leaving the loop body, so a tab with neither
  // StudioName nor LocaID gets two messages. The loop condition then stops before the next tab.
  for (std::size_t index = 0; valid && index < tabs.size(); ++index) {
    const auto reject = [&](bool faulty, std::string_view fault) {
      if (faulty) ShopLog.Error("ShopTab {} {}!", index, fault);
      valid &= !faulty;
    };
    reject(tabs[index].ClientCaseList.empty(), "ClientCaseList is null or empty");
    reject(tabs[index].StudioName.empty(), "StudioName is null or empty");
    reject(tabs[index].LocaID.empty(), "LocaID is null or empty");
    reject(tabs[index].Visibility() == ShopTabVisibility::None, "Visibility is None");
  }
  return valid;
}

}  // namespace corvane::economy
