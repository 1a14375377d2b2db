/*
 * Maps the rows of the level table to their keys. LevelRequirements binds what the rows share and
 * ties the "type" values "maxLevel" and "rewards" to the two derived rows, which add their own
 * fields on top.
 */
#include "game/backend/model/level_requirements.h"

#include <utility>

#include "core/fields.h"

namespace corvane::backend {

void LevelRequirements::Describe(Fields<LevelRequirements>& f) {
  f.Base<data::ISyncType>();
  // A read type goes into StoredType, which only the base Type returns; the derived rows answer
  // with their constant Tag.
  f.Property("type", &LevelRequirements::Type,
             [](LevelRequirements& row, std::string type) { row.StoredType = std::move(type); });
  f("level", &LevelRequirements::Level);
  f("xpReq", &LevelRequirements::XpRequired);
  f.SubtypeTag("type");
  f.Subtype<MaxLevelRequirements>(MaxLevelRequirements::Tag);
  f.Subtype<LevelingRewards>(LevelingRewards::Tag);
}

void MaxLevelRequirements::Describe(Fields<MaxLevelRequirements>& f) {
  f.Base<LevelRequirements>();
  f("nextXPReq", &MaxLevelRequirements::NextXpRequired);
  f("rewards", &MaxLevelRequirements::Rewards);
}

void LevelingRewards::Describe(Fields<LevelingRewards>& f) {
  f.Base<LevelRequirements>();
  f("rewards", &LevelingRewards::Rewards);
}

}  // namespace corvane::backend
