#pragma once

#include "core/ref.h"
#include "engine/animation/animator_controller.h"
#include "engine/engine_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/model/gs_item.h"

/// The parameters of assets/animators/guard.xml, which every guard plays.
namespace corvane::battle::GuardAnimationTriggers {

inline constexpr engine::AnimatorKey IdleTriggerKey{"idle"};
inline constexpr engine::AnimatorKey MoveTriggerKey{"Move"};
inline constexpr engine::AnimatorKey ChargeUpAttackTriggerKey{"chargeupAttack"};
inline constexpr engine::AnimatorKey AttackAttackTriggerKey{"attackAttack"};
inline constexpr engine::AnimatorKey RecoverAttackTriggerKey{"recoverAttack"};
inline constexpr engine::AnimatorKey ChargeUpSpecialTriggerKey{"chargeupSpecial"};
inline constexpr engine::AnimatorKey AttackSpecialTriggerKey{"attackSpecial"};
inline constexpr engine::AnimatorKey RecoverSpecialTriggerKey{"recoverSpecial"};
inline constexpr engine::AnimatorKey TakeDamageTriggerKey{"takedamage"};
inline constexpr engine::AnimatorKey DestroyedTriggerKey{"destroyed"};
inline constexpr engine::AnimatorKey RotateLeftTriggerKey{"rotateleft"};
inline constexpr engine::AnimatorKey RotateRightTriggerKey{"rotateright"};
inline constexpr engine::AnimatorKey DodgeTriggerKey{"dodge"};
inline constexpr engine::AnimatorKey DodgeRightTriggerKey{"dodgeRight"};
inline constexpr engine::AnimatorKey IdleEquipKey{"idleEquip"};
/// A boolean: holds the guard behind its shield.
inline constexpr engine::AnimatorKey ShieldKey{"Shield"};

}  // namespace corvane::battle::GuardAnimationTriggers

namespace corvane::battle {

/// A guard model as the pool that makes and lends it and the screens that only show it see it: placed, idling, made
/// ready for one use. The battle works with the `GuardObject` itself.
class IGuardObject {
 public:
  /// What a guard is lent for.
  enum class Setup { None, Inspection, Formation, Battle, Equipment, Lounge };

  virtual ~IGuardObject() = default;

  /// Once, for a new copy of the template: gives it the row's model, with its points, and shots.
  virtual void Assemble(const guards::GuardTableRow& row) = 0;
  /// Prepares the guard for one use. Throws `std::out_of_range` for a value that is none.
  virtual void OnSpawned(Setup setup) = 0;
  /// Strips what an earlier use left, and stands the guard on the origin of `parent`.
  virtual void Cleanup(engine::Parent parent) = 0;
  /// Stands the guard on the origin of `parent`, unturned and unscaled.
  virtual void PlaceOn(engine::Parent parent) = 0;
  virtual void Idle() = 0;

  /// The catalogue entry that the guard shows.
  virtual const items::GSItem& Item() const = 0;
  /// Takes the entry, and its model id.
  virtual void SetItem(const items::GSItem& item) = 0;
  /// The animator of its model; empty before `Assemble`.
  virtual Ref<engine::Animator> GetAnimator() const = 0;
  virtual engine::SceneObject& GetGameObject() const = 0;
};

}  // namespace corvane::battle
