/*
 * Pairs the record names of a loot table's rarity steps with their members; each step may nest one
 * content record.
 */
#include "game/economy/model/rarity_value_data.h"

#include "core/fields.h"

namespace corvane::economy {

void ContentData::Describe(Fields<ContentData>& f) {
  // The name is singular, but the member is a list of ids.
  f("itemID", &ContentData::ItemId);
  f("type", &ContentData::Type);
  f("amount", &ContentData::Amount);
}

void RarityValueData::Describe(Fields<RarityValueData>& f) {
  f("percentChance", &RarityValueData::PercentChance);
  f("rarityLocaID", &RarityValueData::RarityLocaId);
  f("content", &RarityValueData::Content);
}

}  // namespace corvane::economy
