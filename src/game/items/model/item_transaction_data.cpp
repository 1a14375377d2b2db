/*
 * Maps a reported inventory change to its keys and reads its kind from the text.
 */
#include "game/items/model/item_transaction_data.h"

#include "core/enum_names.h"
#include "core/fields.h"

namespace corvane::items {

void ItemTransactionData::Describe(Fields<ItemTransactionData>& f) {
  f("type", &ItemTransactionData::Type);
  f("itemID", &ItemTransactionData::ItemId);
  f("level", &ItemTransactionData::Level);
  f("delta", &ItemTransactionData::Delta);
  f("newCount", &ItemTransactionData::NewCount);
}

ItemTransactionData::TransactionType ItemTransactionData::Transaction() const {
  // The text is kept as received; one that names no kind gives `Unknown` instead of failing.
  return ParseEnum<TransactionType>(Type).value_or(TransactionType::Unknown);
}

}  // namespace corvane::items
