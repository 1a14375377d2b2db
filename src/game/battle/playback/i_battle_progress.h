#pragma once

#include "core/ref.h"

namespace corvane::battle {

class GuardObject;
struct ActionSequence;

/// The part of the replay driver that the guards on the field read and keep up to date. The driver is bound as this
/// too; a guard asks for it at its first stat change.
class IBattleProgress {
 public:
  virtual ~IBattleProgress() = default;

  /// By the record's unit index; empty when there is no such guard.
  virtual Ref<GuardObject> GetFriendlyGuard(int index) const = 0;
  virtual Ref<GuardObject> GetOpponentGuard(int index) const = 0;
  /// The steps of the turn being played.
  virtual const ActionSequence& CurrentActions() const = 0;
  /// Rises with each turn that is read. It tells a burst's later hits from an equal step of another turn.
  virtual int TurnsPlayed() const = 0;

  float PlayerMaxHealth = 0;
  float OpponentMaxHealth = 0;
  float PlayerCurrentHealth = 0;
  float OpponentCurrentHealth = 0;
};

}  // namespace corvane::battle
