#pragma once

#include <vector>

#include "core/ref.h"

namespace corvane::battle {

class GuardObject;
class IUnitStatusCard;
struct Round;

/// What the replay driver asks of the screen that shows it.
class IBattleScreen {
 public:
  virtual ~IBattleScreen() = default;

  /// The change to this screen is complete. An outcome that opened before that would be closed by it.
  virtual bool HasArrived() const = 0;
  /// Empty when the screen has none for that unit.
  virtual Ref<IUnitStatusCard> StatusCardOf(int teamIndex, int unitIndex) const = 0;
  virtual void SetupTurnPanel(const std::vector<Ref<GuardObject>>& playerGuards,
                              const std::vector<Ref<GuardObject>>& opponentGuards,
                              const std::vector<Round>& rounds) = 0;
  virtual void ShiftTurnPanel() = 0;
  /// Runs the replay at 1, 2 or 4 times its speed; any other value means 1.
  virtual void SetSpeed(float speed) = 0;
  virtual void AllowSkip(bool allow) = 0;
  virtual void SetHealthBarVisibility() = 0;
};

}  // namespace corvane::battle
