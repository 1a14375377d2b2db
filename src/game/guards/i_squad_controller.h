#pragma once

#include "core/callback.h"
#include "core/event.h"
#include "core/shared.h"
#include "game/backend/model/gs_error.h"
#include "game/guards/model/squad.h"

namespace corvane::guards {

/// The player's squads.
class ISquadController {
 public:
  virtual ~ISquadController() = default;

  /// The template squad: a unit for each guard, unlocked ones first. Screens edit it in place. The squad stays the same
  /// record for good, but a store replaces its units.
  virtual Shared<guards::Squad> Squad() const = 0;
  /// The same record; `GetBattleSquad` derives what fights from it.
  Shared<guards::Squad> BattleSquad() const { return Squad(); }
  /// The squad of the tutorial's first battle while that lasts, else the template squad.
  virtual Shared<guards::Squad> TutorialSquad() = 0;
  /// How many units may stand on the grid.
  virtual int MaxUnitsPerSquad() const = 0;

  /// Whoever edits the template squad sets this; a successful store clears it.
  virtual bool IsSquadModified() const = 0;
  virtual void SetSquadModified(bool modified) = 0;

  /// Stores the squad that fights and defends, unless it is the stored one already. `callback` hears whether it stands.
  virtual void SubmitBattleSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback) = 0;
  /// Stores the template squad, once more without what the backend refuses. `newSquad` is called first, on success.
  virtual void SubmitTemplateSquad(Shared<guards::Squad> squad, Callback<void(bool)> callback = {},
                                   Callback<void(Shared<guards::Squad>)> newSquad = {}) = 0;
  /// The backend's error of the last store of the template squad that failed, for the callback that hears of it to
  /// tell why; none before the first failure.
  virtual std::optional<backend::GSError> TemplateSquadStoreFailure() const { return std::nullopt; }
  /// The same for the battle squad: the error of the last store that failed with one, none since a store without.
  virtual std::optional<backend::GSError> BattleSquadStoreFailure() const { return std::nullopt; }
  /// Completes the slots from the catalogue and the inventory. True when all equipment has an equipment id.
  virtual bool FillSquadsItemData(const Shared<guards::Squad>& squad) = 0;

  /// The template squad changed, and not by a screen's own edit. `SquadChangedSignal` follows.
  Event<Shared<guards::Squad>> OnSquadChanged;
};

}  // namespace corvane::guards
