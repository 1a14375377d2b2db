#pragma once

#include <optional>

#include "core/async.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/guards/model/unit.h"
#include "game/items/i_stat_service.h"

namespace corvane::ui {
class StatsContainer;
}

namespace corvane::ui {

/// A unit's total power and stats, and what a candidate item would do to them. The template "guards/total_power";
/// its stats scroll within whatever height it is given.
class TotalPowerStatsPanel final : public engine::Component {
 public:
  static void Describe(Fields<TotalPowerStatsPanel>& f);
  void Construct(Ref<items::IStatService> stats);

  /// Without a unit nothing changes.
  void SetData(const Shared<guards::Unit>& unit);
  /// Compares the unit with itself wearing this item; the item already compared since the last `SetData` asks nothing.
  void OnItemSelected(const std::optional<items::ItemData>& item);
  void Show();
  void Hide();
  void Clear();

 private:
  Async<items::IStatService::UnitsStats> StatsOf(Shared<guards::Unit> unit);
  Async<> ShowStats(Shared<guards::Unit> candidate);
  void ShowPower(const Shared<guards::Unit>& candidate);

  Ref<items::IStatService> _statService;
  Ref<engine::Label> _totalPowerCountText;
  Ref<engine::Label> _totalPowerDeltaText;
  Ref<ui::StatsContainer> _statsContainer;
  engine::Color _positiveDelta;
  engine::Color _negativeDelta;
  Shared<guards::Unit> _unit;
  std::optional<items::ItemData> _candidate;
  /// Tells the latest request for stats from those that it replaced.
  int _request = 0;
};

}  // namespace corvane::ui
