/*
 * Names the parameters of the guard animator once, as compile-time keys, so that code refers to a
 * constant instead of repeating the text. The spelling of the texts follows no single style
 * (`Move`, `takedamage`, `chargeupAttack`), so take them as they stand: a change here needs the
 * same change in the animator asset.
 */
#pragma once

#include "engine/animation/animator_controller.h"

/// The parameters of assets/animators/guard.xml, which every guard plays.
namespace corvane::battle::GuardAnimationTriggers {

inline constexpr engine::AnimatorKey IdleTriggerKey{"idle"};
inline constexpr engine::AnimatorKey MoveTriggerKey{"Move"};
// Charging up, attacking and recovering have a key apiece, once for the attack and once more below
// for the special.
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
