#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ref.h"
#include "core/shared.h"
#include "game/battle/flow/model/shot_data.h"
#include "game/battle/flow/model/turn.h"

// How the pieces of a replay tell each other what happened to a guard.
namespace corvane::battle {

class GuardObject;

enum class CombatTextType { Damage, Heal, StateInfo };

/// A text that floats over a guard.
struct BattleCombatTextSignal {
  using Source = Ref<GuardObject>;

  BattleCombatTextSignal(battle::CombatTextType type, std::string text, Source source);
  /// A term, whose parameter STRING takes a value that is not blank. A term without a translation gives no text.
  BattleCombatTextSignal(battle::CombatTextType type, std::string_view term, std::string_view value, Source source);
  /// The same with the parameter AMOUNT.
  BattleCombatTextSignal(battle::CombatTextType type, std::string_view term, int amount, Source source);
  BattleCombatTextSignal(battle::CombatTextType type, std::string_view term, float amount, Source source);

  battle::CombatTextType CombatTextType;
  /// Translated.
  std::string CombatText;
  Source SourceGuardObject;
};

struct GuardAttackStartedSignal {
  Shared<ShotData> Shot;
  double DamageValue = 0;
  Ref<GuardObject> SourceGuardObject;
  std::vector<Ref<GuardObject>> TargetGuardObjects;
  battle::CombatTextType CombatTextType = battle::CombatTextType::Damage;
};

struct GuardHitSignal {
  Ref<battle::GuardObject> GuardObject;
  Shared<battle::ShotData> ShotData;
  /// The health change of the step behind the hit.
  double DamageValue = 0;
};

struct GuardDodgedSignal {
  Ref<battle::GuardObject> GuardObject;
};

struct GuardDestroyedSignal {
  Ref<battle::GuardObject> GuardObject;
};

struct GuardKelmarChangedSignal {
  Ref<battle::GuardObject> GuardObject;
  /// After the change.
  float KelmarChargeValue = 0;
};

/// The guards are about to go back to their pool: whatever still hangs on them or acts on them must let go.
struct BattleUnloadingSignal {};

/// News for the battle screen. What a sender leaves empty has not changed.
struct BattleInterfaceData {
  std::optional<int> Round;
  std::optional<float> PlayerHealth;
  std::optional<float> EnemyHealth;
  std::optional<double> Damage;
  std::optional<battle::TakingTeam> TakingTeam;
  std::optional<float> MaxPlayerHealth;
  std::optional<float> MaxEnemyHealth;
  Ref<GuardObject> Guard;
  std::optional<float> PlayerSpeed;
  std::optional<float> EnemySpeed;
};

}  // namespace corvane::battle
