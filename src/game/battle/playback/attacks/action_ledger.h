#pragma once

#include <optional>
#include <vector>

#include "core/ref.h"
#include "game/battle/flow/model/turn.h"

namespace corvane::battle {

class GuardObject;
class IBattleProgress;

/// The steps of one attack, and which of them have reached their guards. Every change goes through it, so each reaches
/// the guard that it names exactly once, however many projectiles land, and in whatever order. A value.
///
/// It leaves out what the replay driver applies (the burn before the attack, states kept and lifted), diverted damage,
/// which the guard that is hit passes on, and steps that name no guard.
class ActionLedger {
 public:
  struct Entry {
    Action Step;
    Ref<GuardObject> Guard;
    bool IsApplied = false;
  };

  ActionLedger() = default;
  ActionLedger(const std::vector<Action>& turn, Ref<IBattleProgress> battle);

  /// In the record's order.
  const std::vector<Entry>& Entries() const { return _entries; }
  /// What the attack does to the guard's health, if anything.
  std::optional<double> HealthChangeOf(const Ref<GuardObject>& guard) const;
  bool Dodges(const Ref<GuardObject>& guard) const { return Has(guard, ActionIDs::Dodge); }
  bool Destroys(const Ref<GuardObject>& guard) const { return Has(guard, ActionIDs::Destroyed); }

  /// Applies the open steps of a sort, such as `ActionIdHelper::IsPreAttack`.
  void Apply(bool (*isOfSort)(ActionIDs));
  /// Applies the open steps that change the guard's health. The last hit also destroys it, if the record does.
  void Strike(const Ref<GuardObject>& guard, bool isLastHit);
  /// Applies the step at that place of `Entries`, if it is still open.
  void ApplyAt(size_t index);
  /// Applies all that is still open.
  void Settle();

 private:
  bool Has(const Ref<GuardObject>& guard, ActionIDs id) const;
  template <class Test>
  void ApplyWhere(Test test);

  void Post(const Entry& entry) const;

  Ref<IBattleProgress> _battle;
  std::vector<Entry> _entries;
};

/// The guard that a step or a target names; empty when there is none.
Ref<GuardObject> FindGuard(const IBattleProgress& battle, int teamIndex, int unitIndex);

}  // namespace corvane::battle
