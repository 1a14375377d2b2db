#pragma once

#include <cstdint>
#include <vector>

#include "core/shared.h"
#include "game/backend/model/gs_balance.h"
#include "game/crafting/model/costs.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// A price in currencies and items. A value.
struct CostsData {
  CostsData() = default;
  CostsData(Currencies currency, std::int64_t amount);
  explicit CostsData(const std::vector<Shared<crafting::Costs>>& costs);

  /// Marks the price as charged, so that it is charged once.
  void Consume() { Consumed = true; }

  std::vector<ItemData> ItemCosts;
  backend::GSBalance CurrencyCosts;
  bool Consumed = false;
};

/// The proof that a price was checked: every spending operation asks for one, and the transaction controller makes it.
class TransactionRequestPermission {
 public:
  static TransactionRequestPermission Create() { return TransactionRequestPermission(); }

 private:
  explicit TransactionRequestPermission() = default;
};

}  // namespace corvane::items
