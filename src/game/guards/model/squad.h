#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/guards/model/unit.h"

namespace corvane::guards {

/// A named list of units: the player's template squad (one unit a guard), a battle squad, or an opponent's.
/// Held as `Shared<Squad>`. A plain copy shares its units; `Clone` does not.
struct Squad {
  static void Describe(Fields<Squad>& f);

  /// What a saved battle squad is for.
  enum class State { ATTACKING, DEFENDING, BOTH };

  /// A stored battle squad as the backend returns it.
  struct Battle {
    static void Describe(Fields<Battle>& f);

    std::vector<Shared<Unit>> Units;
    std::string EventCode;
    std::string SquadSetup;
    std::string InstanceID;
    std::optional<int> SignatureUnitIndex;
    std::optional<bool> IsPIBS;
    std::string SquadName;

    /// A squad of the very same units.
    Shared<Squad> ToSquad() const;
  };

  /// The unit at a list position; empty, with a warning, if there is none.
  static Shared<Unit> GetUnit(const Shared<Squad>& squad, int unitIndex);
  /// Whether both place the same units on the same tiles, in whatever order and under whatever equipment ids.
  static bool CompareBattleSquad(const Squad& left, const Squad& right);

  int Index = 0;
  std::vector<Shared<Unit>> Units;
  std::string Name;
  /// The `Index` of the unit that represents the squad; 0 when unset.
  std::optional<int> SignatureUnitIndex;
  std::string InstanceId;
  /// The squad is kept by the backend, not by a player.
  std::optional<bool> IsPIBS;

  /// Empty if no unit qualifies.
  Shared<Unit> SignatureUnit() const;
  /// Some piece of equipment has a fitting that the backend has not saved.
  bool HasTempEquipmentIds() const;

  Shared<Squad> Clone() const;
  /// The copy to submit as the template squad: units with an unlocked guard, renumbered, without equipment ids.
  Shared<Squad> GetTemplateSquad() const;
  /// The copy to fight with: the placed and fully equipped units, under their own indices.
  Shared<Squad> GetBattleSquad() const;
};

}  // namespace corvane::guards
