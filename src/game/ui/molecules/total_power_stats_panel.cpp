/*
 * Shows a unit's total power and stats, and how they change when the unit wears a candidate item.
 * SetData has to supply the unit before an item can be compared. Both paths write the power at
 * once, while the stats arrive later through ShowStats. Each ShowStats and each Clear raises
 * `_request`, so that an answer which has been overtaken is dropped instead of shown.
 */
#include "game/ui/molecules/total_power_stats_panel.h"

#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/ui/molecules/stats_container.h"

namespace corvane::ui {

using UnitsStats = items::IStatService::UnitsStats;

CORVANE_COMPONENT(TotalPowerStatsPanel);

void TotalPowerStatsPanel::Describe(Fields<TotalPowerStatsPanel>& f) {
  f("power", &TotalPowerStatsPanel::_totalPowerCountText).Required();
  f("powerDelta", &TotalPowerStatsPanel::_totalPowerDeltaText).Required();
  f("stats", &TotalPowerStatsPanel::_statsContainer).Required();
  f("positiveDelta", &TotalPowerStatsPanel::_positiveDelta);
  f("negativeDelta", &TotalPowerStatsPanel::_negativeDelta);
}

void TotalPowerStatsPanel::Construct(Ref<items::IStatService> stats) {
  _statService = std::move(stats);
}

void TotalPowerStatsPanel::Show() {
  SetActive(true);
}

void TotalPowerStatsPanel::Hide() {
  SetActive(false);
}

void TotalPowerStatsPanel::Clear() {
  // Answers still on their way would otherwise fill the column again after it was emptied. `_unit`
  // stays, so the next item can be compared without another SetData.
  ++_request;
  _candidate.reset();
  _statsContainer->ClearStats();
}

void TotalPowerStatsPanel::SetData(const Shared<guards::Unit>& unit) {
  if (!unit) return;
  _unit = unit;
  _candidate.reset();
  ShowPower(unit);
  ShowStats(nullptr).Forget();
}

void TotalPowerStatsPanel::OnItemSelected(const std::optional<items::ItemData>& item) {
  if (!item || !_unit) return Clear();
  // The comparison on show is already this one's.
  if (_candidate == item) return;
  _candidate = item;
  // The item is put on a clone, so that `_unit` stays the basis for the next comparison.
  const Shared<guards::Unit> candidate = _unit->Clone();
  candidate->Stats = _unit->Stats;
  candidate->SetItemByCategory(item->Category(), item);
  ShowPower(candidate);
  ShowStats(candidate).Forget();
}

void TotalPowerStatsPanel::ShowPower(const Shared<guards::Unit>& candidate) {
  // The candidate decides whether there are figures to show: while it is incomplete, the total
  // reads "-" and the difference is hidden.
  const bool isComplete = candidate->IsFullyEquippedLockedIrrelevant();
  const int delta = isComplete ? _statService->CalculateTotalPowerDelta(_unit, candidate) : 0;
  _totalPowerCountText->SetText(isComplete ? std::to_string(_statService->CalculateTotalPower(_unit)) : "-");
  _totalPowerDeltaText->SetActive(delta != 0);
  // A difference of -120 reads "- 120"; the sign is written apart, hence the absolute value.
  _totalPowerDeltaText->SetText(fmt::format("{} {}", delta > 0 ? '+' : '-', std::abs(delta)));
  _totalPowerDeltaText->SetColor(delta > 0 ? _positiveDelta : _negativeDelta);
}

Async<UnitsStats> TotalPowerStatsPanel::StatsOf(Shared<guards::Unit> unit) {
  // Makes the service's callback awaitable: the callback resolves its copy of `answer`, and the
  // coroutine waits for the task.
  const Completion<UnitsStats> answer;
  _statService->CalculateUnitsStats({unit}, {this, [answer](const UnitsStats& stats) { answer.Resolve(stats); }});
  co_return co_await answer.Task();
}

// The candidate is taken by value because the caller's own reference ends while this coroutine
// still waits.
Async<> TotalPowerStatsPanel::ShowStats(Shared<guards::Unit> candidate) {
  const int request = ++_request;
  const UnitsStats now = co_await StatsOf(_unit);
  UnitsStats then;
  if (candidate) then = co_await StatsOf(candidate);
  // If a second item is picked while request 5 waits, `_request` becomes 6 and request 5 ends here
  // without touching the column.
  if (request != _request) co_return;

  if (candidate) {
    const items::ItemStats none;
    // If either answer is empty, both sides are left empty, so that one unit's stats are not
    // compared with nothing.
    const bool isKnown = !now.empty() && !then.empty();
    _statsContainer->PopulateUnitStatsComparison(isKnown ? then.front().Stats : none,
                                                 isKnown ? now.front().Stats : none);
  } else if (now.empty()) {
    _statsContainer->ClearStats();
  } else {
    _statsContainer->PopulateUnitStats(now.front());
  }
}

}  // namespace corvane::ui
