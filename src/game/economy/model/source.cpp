/*
 * Binds the keys of a source's definition and of the player's state of it to their members. Only
 * the definition is a synced document, so only it adds the fields of data::ISyncType.
 */
#include "game/economy/model/source.h"

#include "core/fields.h"

namespace corvane::economy {

void SourceRarity::Describe(Fields<SourceRarity>& f) {
  f("highestValue", &SourceRarity::HighestValue);
  f("valueSegments", &SourceRarity::ValueSegments);
}

void TableId::Describe(Fields<TableId>& f) {
  // The id sits in an object of its own: an entry {"tableId": 7} of the distribution gives Id 7.
  f("tableId", &TableId::Id);
}

void SourceDetails::Describe(Fields<SourceDetails>& f) {
  f.Base<data::ISyncType>();
  f("sourceID", &SourceDetails::SourceId);
  f("visualEffectID", &SourceDetails::VisualEffectId);
  f("usesPerDay", &SourceDetails::UsesPerDay);
  f("totalDropCount", &SourceDetails::TotalDropCount);
  f("costs", &SourceDetails::Costs);
  f("tableDistribution", &SourceDetails::TableDistribution);
  f("rarityValueDetails", &SourceDetails::RarityValueDetails);
}

void SourceData::Describe(Fields<SourceData>& f) {
  f("sourceID", &SourceData::SourceId);
  f("remainingUses", &SourceData::RemainingUses);
  f("costs", &SourceData::Costs);
  f("lastClaimed", &SourceData::LastClaimed);
}

}  // namespace corvane::economy
