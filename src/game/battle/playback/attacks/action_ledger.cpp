/*
 * Takes a turn's steps from the start of its attack, pairs each with its guard, and hands it over
 * when a caller asks. Apply, Strike, ApplyAt and Settle differ only in the test that they give
 * ApplyWhere, which marks a matching open entry and passes it to Post. The queries read applied
 * and open entries alike.
 */
#include "game/battle/playback/attacks/action_ledger.h"

#include <algorithm>

#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_battle_progress.h"

namespace corvane::battle {
namespace {

using namespace ActionIdHelper;

bool OpensAttack(const Action& step) {
  return IsPreAttack(step.Data.Id) || IsAttack(step.Data.Id);
}

bool IsAppliedElsewhere(ActionIDs id) {
  return id == ActionIDs::StateKept || id == ActionIDs::StateLifted || IsDamageSinkDivert(id) ||
         IsDamageSinkApplied(id);
}

StatsStructureDelta DeltaOf(const Action& step) {
  return step.Data.StatsStructureDelta.value_or(StatsStructureDelta{});
}

}  // namespace

Ref<GuardObject> FindGuard(const IBattleProgress& battle, int teamIndex, int unitIndex) {
  if (teamIndex == 0) return battle.GetFriendlyGuard(unitIndex);
  return teamIndex == 1 ? battle.GetOpponentGuard(unitIndex) : nullptr;
}

ActionLedger::ActionLedger(const std::vector<Action>& turn, Ref<IBattleProgress> battle) : _battle(std::move(battle)) {
  // With no opening step the walk starts at the end, and the ledger stays empty.
  for (auto step = std::ranges::find_if(turn, OpensAttack); step != turn.end(); ++step) {
    const Ref<GuardObject> guard = FindGuard(*_battle, step->TeamIndex, step->UnitIndex);
    if (guard && !IsAppliedElsewhere(step->Data.Id)) _entries.push_back({*step, guard});
  }
}

std::optional<double> ActionLedger::HealthChangeOf(const Ref<GuardObject>& guard) const {
  // Stays empty until a step carries a health change, so none differs from 0: steps of -30 and -20
  // give -50, a lone 0 gives 0.
  std::optional<double> sum;
  for (const Entry& entry : _entries) {
    const std::optional<double> change = DeltaOf(entry.Step).Health;
    if (entry.Guard == guard && change) sum = sum.value_or(0) + *change;
  }
  return sum;
}

bool ActionLedger::Has(const Ref<GuardObject>& guard, ActionIDs id) const {
  return std::ranges::any_of(_entries,
                             [&](const Entry& entry) { return entry.Guard == guard && entry.Step.Data.Id == id; });
}

template <class Test>
void ActionLedger::ApplyWhere(Test test) {
  // By index and by copy: a guard's signals may lead back here, or end the attack.
  // NOLINTNEXTLINE(modernize-loop-convert): what the signals add to the ledger while it is walked is walked too
  for (size_t index = 0; index < _entries.size(); ++index) {
    if (_entries[index].IsApplied || !test(_entries[index])) continue;
    // Marked before posting: a signal that leads back into this walk must find the step closed, or
    // it would be posted again.
    _entries[index].IsApplied = true;
    Post(Entry(_entries[index]));
  }
}

void ActionLedger::Apply(bool (*isOfSort)(ActionIDs)) {
  ApplyWhere([isOfSort](const Entry& entry) { return isOfSort(entry.Step.Data.Id); });
}

// The first hit takes all open health steps. With steps of -30, -20 and Destroyed, it posts both
// changes, and a last hit after it finds only Destroyed left.
void ActionLedger::Strike(const Ref<GuardObject>& guard, bool isLastHit) {
  ApplyWhere([&](const Entry& entry) {
    return entry.Guard == guard && (DeltaOf(entry.Step).Health || (isLastHit && IsDestroyed(entry.Step.Data.Id)));
  });
}

void ActionLedger::ApplyAt(size_t index) {
  ApplyWhere([entry = &_entries.at(index)](const Entry& open) { return &open == entry; });
}

void ActionLedger::Settle() {
  ApplyWhere([](const Entry&) { return true; });
}

void ActionLedger::Post(const Entry& entry) const {
  if (!entry.Guard) return;
  GuardObject& guard = *entry.Guard;
  // Death ends the posting, so a stat change on the same step is not applied.
  if (IsDestroyed(entry.Step.Data.Id)) return guard.Die();

  const StatsStructureDelta delta = DeltaOf(entry.Step);
  if (delta.MaxHealth) {
    // A gain, not a new total: 25 on a maximum of 100 makes 125. The side's total grows by as
    // much, both before the guard gets the step.
    const auto gain = static_cast<float>(*delta.MaxHealth);
    guard.MaxHealth += gain;
    (entry.Step.TeamIndex == 0 ? _battle->PlayerMaxHealth : _battle->OpponentMaxHealth) += gain;
  }

  // A hit on a shielded guard carries a change of 0, and is a hit all the same.
  if (delta.Health && *delta.Health <= 0) {
    guard.Defend(entry.Step, false, false);
  } else {
    guard.UpdateStats(entry.Step);
  }
}

}  // namespace corvane::battle
