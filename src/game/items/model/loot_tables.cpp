/*
 * Maps loot table documents to their types, field by field. The "type" value picks the drop table
 * or the standard table, and inside a drop table a second "type" picks what draws from it. A
 * subtype with fields of its own names its base first, so the shared fields are listed in one
 * place.
 */
#include "game/items/model/loot_tables.h"

#include "core/fields.h"

namespace corvane::items {

void LootTables::UseBase::Describe(Fields<UseBase>& f) {
  f("type", &UseBase::Type);
  f.SubtypeTag("type");
  f.Subtype<UseChallenge>("challenge");
  // Dismantling and battles add no fields, so the tag alone tells them apart.
  f.Subtype<UseDismantling>("dismantling");
  f.Subtype<UseGenericBattle>("genericBattle");
}

void LootTables::UseChallenge::Describe(Fields<UseChallenge>& f) {
  f.Base<UseBase>();
  f("challengeID", &UseChallenge::Id);
}

void LootTables::Describe(Fields<LootTables>& f) {
  f.Base<data::ISyncType>();
  f("tableID", &LootTables::TableId);
  f("type", &LootTables::Type);
  f("rarityValues", &LootTables::RarityValues);
  // The tag is also mapped as a plain field, so `Type` can still be read after the subtype is
  // chosen.
  f.SubtypeTag("type");
  f.Subtype<LootTableDropTable>("dropTable");
  f.Subtype<LootTableStandard>("Standard");
}

void LootTableDropTable::Describe(Fields<LootTableDropTable>& f) {
  f.Base<LootTables>();
  f("groupCounterName", &LootTableDropTable::GroupCounterName);
  f("groupCounterCost", &LootTableDropTable::GroupCounterCost);
  f("noOfDrops", &LootTableDropTable::NumberOfDrops);
  f("use", &LootTableDropTable::Use);
  f("items", &LootTableDropTable::Items);
  f("guarenteedRewards", &LootTableDropTable::GuarenteedReward);
}

void LootTableStandard::Describe(Fields<LootTableStandard>& f) {
  f.Base<LootTables>();
  f("tableName", &LootTableStandard::Name);
  f("tableDescription", &LootTableStandard::Description);
  f("items", &LootTableStandard::Items);
}

}  // namespace corvane::items
