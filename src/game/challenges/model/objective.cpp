/*
 * Binds objectives and their trigger conditions to named document fields. The "use" text fills a
 * member and also selects the subtype, so one list of base objectives can hold battle, item and
 * quest kinds side by side. Derived kinds take over the fields of their base and then add their
 * own.
 */
#include "game/challenges/model/objective.h"

#include "core/fields.h"

namespace corvane::challenges {

void Objective::Describe(Fields<Objective>& f) {
  f("use", &Objective::Use);
  f("progress", &Objective::Progress);
  f("requirement", &Objective::Requirement);
  f("objIndexID", &Objective::ObjIndexId);
  f("type", &Objective::Type);
  f("taskType", &Objective::TaskType);
  f("questLineID", &Objective::QuestLineId);
  f("questID", &Objective::QuestId);
  f("objLocaID", &Objective::LocaID);
  // An objective with "use" set to "onBattle" becomes an OnBattle and so also has "condition" and
  // "targetItemID". OnRegistration derives straight from Objective and has no condition.
  f.SubtypeTag("use");
  f.Subtype<OnBattle>("onBattle");
  f.Subtype<OnBattleWin>("onBattleWin");
  f.Subtype<OnClaimSalary>("onClaimSalary");
  f.Subtype<OnCollectItem>("onCollectItem");
  f.Subtype<OnDismantleItem>("onDismantleItem");
  f.Subtype<OnLevelItem>("onLevelItem");
  f.Subtype<OnPlayerCredit>("onPlayerCredit");
  f.Subtype<OnQuestComplete>("onQuestComplete");
  f.Subtype<OnRegistration>("onRegistration");
  f.Subtype<OnSourceOpen>("onSourceOpen");
  f.Subtype<OnUpgradeItem>("onUpgradeItem");
  // A "use" missing from the list above is refused, so a new kind needs its line here as well as
  // its struct.
  f.RejectUnknownSubtypes();
}

void ConditionData::ResetData::Describe(Fields<ResetData>& f) {
  f("update", &ResetData::Update);
}

void ConditionData::Describe(Fields<ConditionData>& f) {
  f("update", &ConditionData::Update);
  f("count", &ConditionData::Count);
  f("reset", &ConditionData::Reset);
  f("itemCat", &ConditionData::ItemCategory);
  f("currency", &ConditionData::Currency);
  f("levelMultiplier", &ConditionData::LevelMultiplier);
  f("baseValue", &ConditionData::BaseValue);
}

void ConditionalObjective::Describe(Fields<ConditionalObjective>& f) {
  f.Base<Objective>();
  f("condition", &ConditionalObjective::Condition);
}

void OnBattle::Describe(Fields<OnBattle>& f) {
  f.Base<ConditionalObjective>();
  f("targetItemID", &OnBattle::TargetItemId);
}

void OnCollectItem::Describe(Fields<OnCollectItem>& f) {
  f.Base<ConditionalObjective>();
  f("targetCatID", &OnCollectItem::TargetCategoryId);
}

}  // namespace corvane::challenges
