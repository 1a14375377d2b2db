#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/fields_fwd.h"

namespace corvane::guards {

enum class AttackFamily { Barrett, Line, Excalibur, Aegis, Column, Cross, DamageMagnet, Group, HighDamage, Rage };

/// A document of "GuardTable": what ties one guard model to its attacks, for the battle resolver and the attack assets
/// alike. It is not synced, since it belongs to the assets that ship with the game.
struct GuardTableRow {
  static constexpr std::string_view Collection = "GuardTable";

  static void Describe(Fields<GuardTableRow>& f);

  /// One of the three levels of the special attack.
  struct Level {
    static void Describe(Fields<Level>& f);

    /// Its document in "SpecialAttacks".
    int SpecialAttackID = 0;
    // The action ids of a battle record.
    int ConsumeAction = 0;
    int AttackAction = 0;
    int EffectAction = 0;
    int ShotID = 0;
    /// The name of its attack asset, such as "Barrett_2".
    std::string Asset;
  };

  std::string ModelID;
  AttackFamily Family = AttackFamily::Barrett;
  int StandardShotID = 0;
  std::vector<Level> Levels;
};

}  // namespace corvane::guards
