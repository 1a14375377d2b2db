/*
 * Maps a special attack document to its structs, from the attack itself down through its target
 * details to the single stat values. The state put on a target is the one polymorphic part: its
 * "stateType" selects the subtype, while the rest is plain nested fields.
 */
#include "game/items/model/special_attacks.h"

#include "core/fields.h"

namespace corvane::items {

void SpecialAttacks::Stat::Describe(Fields<Stat>& f) {
  f("value", &Stat::Value);
}

void SpecialAttacks::AttackerStats::Describe(Fields<AttackerStats>& f) {
  // Wraps the map in an object of its own, so a value lies under "attackerStats", then the stat's
  // identifier, then "value".
  f("attackerStats", &AttackerStats::Values);
}

void SpecialAttacks::AppliedState::Describe(Fields<AppliedState>& f) {
  f("stateName", &AppliedState::StateName);
  f("stateType", &AppliedState::StateType);
  f("rounds", &AppliedState::Rounds);
  // The tag is one of the fields mapped above, so `StateType` keeps the name that chose the
  // subtype.
  f.SubtypeTag("stateType");
  f.Subtype<AppliedStateStatMod>("statMod");
  f.Subtype<AppliedStateAttackerStat>("attackerStat");
  f.Subtype<AppliedStateAttackImmune>("attackImmune");
  f.Subtype<AppliedStateAttackDamageMagnet>("damageMagnet");
  // A state of any other kind is refused, so a new kind needs its entry here before documents can
  // use it.
  f.RejectUnknownSubtypes();
}

void SpecialAttacks::AppliedStateStatMod::Describe(Fields<AppliedStateStatMod>& f) {
  f.Base<AppliedState>();
  f("resetValue", &AppliedStateStatMod::ResetValue);
  f("attackerStatSource", &AppliedStateStatMod::AttackerStatSource);
  f("statsDelta", &AppliedStateStatMod::StatsDelta);
}

void SpecialAttacks::AppliedStateAttackerStat::Describe(Fields<AppliedStateAttackerStat>& f) {
  f.Base<AppliedState>();
  f("immediate", &AppliedStateAttackerStat::Immediate);
  // Unlike the "statsDelta" of a "statMod", this one has the extra "attackerStats" level inside.
  f("statsDelta", &AppliedStateAttackerStat::StatsDelta);
}

void SpecialAttacks::AppliedStats::Describe(Fields<AppliedStats>& f) {
  f("typeID", &AppliedStats::TypeID);
  f("tier", &AppliedStats::Tier);
  f("nonRageDamageModifier", &AppliedStats::NonRageDamageModifier);
  f("maxRageDamageModifier", &AppliedStats::MaxRageDamageModifier);
  f("statsDelta", &AppliedStats::StatsDelta);
  f("min", &AppliedStats::Min);
  f("decay", &AppliedStats::Decay);
}

void SpecialAttacks::Details::Describe(Fields<Details>& f) {
  f("isFriendly", &Details::IsFriendly);
  f("unitCount", &Details::UnitCount);
  f("gridPattern", &Details::GridPattern);
  f("actionTargetID", &Details::ActionTargetID);
  f("applyStats", &Details::ApplyStats);
  f("applyState", &Details::ApplyState);
}

void SpecialAttacks::Describe(Fields<SpecialAttacks>& f) {
  f.Base<data::ISyncType>();
  f("specialAttackID", &SpecialAttacks::SpecialAttackID);
  f("studioName", &SpecialAttacks::StudioName);
  f("minCharge", &SpecialAttacks::MinCharge);
  f("targetDetails", &SpecialAttacks::TargetDetails);
}

}  // namespace corvane::items
