/*
 * Binds each restriction record to its wire fields and lets the "type" word choose which record is
 * read. Once a record is read, its own type word replaces what the data held.
 */
#include "game/quests/model/restriction.h"

#include <string_view>

#include "core/fields.h"

namespace corvane::quests {

void RestrictionData::Describe(Fields<RestrictionData>& f) {
  f("type", &RestrictionData::Type);
  f.SubtypeTag("type");
  // The word here and the one from the record's OwnType() must stay the same: TakeOwnType()
  // overwrites Type after the read, so a mismatch would leave a record whose Type no longer names
  // the word that chose it.
  f.Subtype<MinLevelRestriction>("minLevel");
  f.Subtype<HasItemRestriction>("hasItem");
  f.Subtype<HasBasicItemRestriction>("hasBasicItem");
  f.Subtype<UniqueUnlockedRestriction>("uniqueUnlocked");
  f.AfterRead(&RestrictionData::TakeOwnType);
}

void RestrictionData::TakeOwnType() {
  if (const std::string_view own = OwnType(); !own.empty()) Type = own;
}

void MinLevelRestriction::Describe(Fields<MinLevelRestriction>& f) {
  f.Base<RestrictionData>();
  f("level", &MinLevelRestriction::Level);
}

void HasItemRestriction::Describe(Fields<HasItemRestriction>& f) {
  f.Base<RestrictionData>();
  f("itemID", &HasItemRestriction::ItemId);
}

void HasBasicItemRestriction::Describe(Fields<HasBasicItemRestriction>& f) {
  f.Base<RestrictionData>();
  f("itemID", &HasBasicItemRestriction::ItemId);
}

void UniqueUnlockedRestriction::Describe(Fields<UniqueUnlockedRestriction>& f) {
  f.Base<RestrictionData>();
  f("itemID", &UniqueUnlockedRestriction::ItemId);
  f("itemIDs", &UniqueUnlockedRestriction::ItemIds);
}

}  // namespace corvane::quests
