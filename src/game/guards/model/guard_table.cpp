/*
 * Names the document keys of a guard's row and of its nested levels. Only the model id and the
 * family are marked as required.
 */
#include "game/guards/model/guard_table.h"

#include "core/fields.h"

namespace corvane::guards {

void GuardTableRow::Level::Describe(Fields<Level>& f) {
  f("specialAttackID", &Level::SpecialAttackID);
  f("consumeAction", &Level::ConsumeAction);
  f("attackAction", &Level::AttackAction);
  f("effectAction", &Level::EffectAction);
  f("shotID", &Level::ShotID);
  f("asset", &Level::Asset);
}

void GuardTableRow::Describe(Fields<GuardTableRow>& f) {
  f("modelID", &GuardTableRow::ModelID).Required();
  f("family", &GuardTableRow::Family).Required();
  f("standardShotID", &GuardTableRow::StandardShotID);
  // Each element goes through Level::Describe, so the level keys are nested under this one.
  f("levels", &GuardTableRow::Levels);
}

}  // namespace corvane::guards
