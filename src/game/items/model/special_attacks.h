/*
 * Holds the definition of a special attack as plain data. A `SpecialAttacks` has one `Details`,
 * which may carry a change of stats, a state, both or neither. The static `Describe` functions map
 * this nesting level by level.
 */
#pragma once

#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "core/shared.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/item_stats.h"

namespace corvane::items {

/// A document of "SpecialAttacks": the definition of one special attack.
struct SpecialAttacks : data::ISyncType {
  static void Describe(Fields<SpecialAttacks>& f);

  struct Stat {
    static void Describe(Fields<Stat>& f);

    float Value = 0;
  };

  /// By stat identifier.
  using Stats = OrderedMap<std::string, Stat>;

  struct AttackerStats {
    static void Describe(Fields<AttackerStats>& f);

    Stats Values;
  };

  /// A state that the attack puts on its targets.
  struct AppliedState {
    static void Describe(Fields<AppliedState>& f);

    // Makes the type polymorphic, so a subtype can be told apart and destroyed through the base.
    virtual ~AppliedState() = default;

    std::string StateName;
    std::string StateType;
    int Rounds = 0;
  };

  struct AppliedStateStatMod : AppliedState {
    static void Describe(Fields<AppliedStateStatMod>& f);

    bool ResetValue = false;
    bool AttackerStatSource = false;
    // Maps identifiers straight to values, where `AppliedStateAttackerStat` keeps its map one
    // level deeper.
    Stats StatsDelta;
  };

  struct AppliedStateAttackerStat : AppliedState {
    static void Describe(Fields<AppliedStateAttackerStat>& f);

    bool Immediate = false;
    AttackerStats StatsDelta;
  };

  // This kind and the next have only the base's fields; the type itself is the information.
  struct AppliedStateAttackImmune : AppliedState {};
  struct AppliedStateAttackDamageMagnet : AppliedState {};

  struct AppliedStats {
    static void Describe(Fields<AppliedStats>& f);

    int TypeID = 0;
    int Tier = 0;
    float NonRageDamageModifier = 0;
    float MaxRageDamageModifier = 0;
    // Being optional, an absent group stays distinct from one whose stats are all zero.
    std::optional<ItemStats> StatsDelta;
    std::optional<ItemStats> Min;
    std::optional<ItemStats> Decay;
  };

  struct Details {
    static void Describe(Fields<Details>& f);

    bool IsFriendly = false;
    int UnitCount = 0;
    int GridPattern = 0;
    int ActionTargetID = 0;
    std::optional<AppliedStats> ApplyStats;
    // Held by pointer because the state may be of a subtype, which a plain member would slice. It
    // is null when the attack applies no state.
    Shared<AppliedState> ApplyState;
  };

  int SpecialAttackID = 0;
  std::string StudioName;
  int MinCharge = 0;
  Details TargetDetails;
};

}  // namespace corvane::items
