#pragma once

#include <optional>
#include <string>

#include "core/fields_fwd.h"

namespace corvane::challenges {

/// What a task or a quest asks for. Its "use" names the happening that the backend counts.
struct Objective {
  virtual ~Objective() = default;

  std::string Use;
  std::optional<int> Progress;
  std::optional<int> Requirement;
  std::optional<int> ObjIndexId;
  std::string Type;
  std::string TaskType;
  std::optional<int> QuestLineId;
  std::optional<int> QuestId;
  std::optional<int> LocaID;

  static void Describe(Fields<Objective>& f);
};

/// Describes a trigger to the backend; each kind of objective uses some of the members.
struct ConditionData {
  struct ResetData {
    std::string Update;

    static void Describe(Fields<ResetData>& f);
  };

  std::optional<std::string> Update;
  std::optional<int> Count;
  std::optional<ResetData> Reset;
  std::optional<int> ItemCategory;
  std::optional<std::string> Currency;
  std::optional<float> LevelMultiplier;
  std::optional<int> BaseValue;

  static void Describe(Fields<ConditionData>& f);
};

struct ConditionalObjective : Objective {
  ConditionData Condition;

  static void Describe(Fields<ConditionalObjective>& f);
};

struct OnBattle : ConditionalObjective {
  std::optional<int> TargetItemId;

  static void Describe(Fields<OnBattle>& f);
};

struct OnCollectItem : ConditionalObjective {
  int TargetCategoryId = 0;

  static void Describe(Fields<OnCollectItem>& f);
};

struct OnBattleWin : ConditionalObjective {};
struct OnClaimSalary : ConditionalObjective {};
struct OnDismantleItem : ConditionalObjective {};
struct OnLevelItem : ConditionalObjective {};
struct OnPlayerCredit : ConditionalObjective {};
struct OnQuestComplete : ConditionalObjective {};
struct OnRegistration : Objective {};
struct OnSourceOpen : ConditionalObjective {};
struct OnUpgradeItem : ConditionalObjective {};

}  // namespace corvane::challenges
