#pragma once

#include <optional>
#include <vector>

#include "core/routine.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_data.h"
#include "game/items/model/stat_data.h"

namespace corvane::ui {

class StatCard;

/// A scrolling column of stat cards, which appear one after another: `<Include template="items/stats" id="stats"/>`.
/// In a comparison, `included` is the candidate and `normal` what the player has now. With `fitsRows`, it is no taller
/// than its rows, and leaves the rest of a column's room to the column's alignment.
class StatsContainer final : public engine::Component {
 public:
  static void Describe(Fields<StatsContainer>& f);

  void PopulateUnitStats(const items::GSItem::UnitIndexStatsData& unit);
  void PopulateUnitStatsComparison(const items::ItemStats& included, const items::ItemStats& normal);
  void PopulateItemStatsComparison(const items::ItemData& included, const items::ItemData& normal);
  /// Shows the candidate's values.
  void PopulateSelectedItemStatsComparison(const items::ItemData& included, const items::ItemData& normal);
  void PopulateLevelUpStatsComparison(const items::ItemStats& included, const items::ItemStats& normal);
  /// A comparison item only adds the rows that it has, so that two columns line up.
  void PopulateItemStats(const std::optional<items::ItemData>& item,
                         const std::optional<items::ItemData>& comparison = {});
  void ClearStats();

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void Populate(const std::vector<items::StatData>& rows);
  void ShowFilledCards();
  void CheckContentOverflow();
  /// The most of the scroll area that whole rows fill.
  float HeightOfWholeRows() const;
  /// Zero gives the scroll area the whole container.
  void ShowWholeRows(float height);
  Routine Reveal();

  Ref<items::IStatService> _stats;
  Ref<engine::ScrollView> _scroll;
  Ref<engine::SceneObject> _shadow;
  /// What the cards are copied from.
  Ref<StatCard> _row;
  std::vector<Ref<StatCard>> _cards;
  RoutineHandle _reveal;
  /// The room that the rows leave for the scroll track, as written.
  std::optional<float> _trackRoom;
  bool _fitsRows = false;
  /// The container's height when the rows were last fitted to it.
  float _fittedHeight = 0;

 public:
  using Services = engine::Injected<&StatsContainer::_stats>;
};

}  // namespace corvane::ui
