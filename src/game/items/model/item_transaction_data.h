#pragma once

#include <string>

#include "core/fields_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// One change to the inventory that an answer reports.
struct ItemTransactionData {
  static void Describe(Fields<ItemTransactionData>& f);

  enum class TransactionType { Add, Remove, Unknown };

  std::string Type;
  int ItemId = 0;
  int Level = 0;
  int Delta = 0;
  int NewCount = 0;

  TransactionType Transaction() const;
  /// Its count is the signed change.
  ItemData ToItemData() const { return {.Id = ItemId, .Level = Level, .Count = Delta}; }
};

}  // namespace corvane::items
