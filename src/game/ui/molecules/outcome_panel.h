#pragma once

#include <optional>
#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/crafting/model/dismantle_estimate.h"
#include "game/items/model/costs_data.h"

namespace corvane::ui {

class TransactionButton;

/// What dismantling the hopper is likely to yield, and the button with its price.
class OutcomePanel final : public engine::Component {
 public:
  static void Describe(Fields<OutcomePanel>& f);

  /// The bars show the whole hopper's yield; what the stack tapped last would yield alone is handed in but not shown.
  void SetData(const crafting::ResultsPreviewCalculation& estimate,
               const std::optional<crafting::ResultsPreviewCalculation>& selected = {});
  /// The price that is shown.
  items::CostsData GetCostData() const { return {items::Currencies::Credits, _cost}; }

 private:
  /// Weapon, armour, core and sensor materials; then metal, carbon, nano and fuel.
  std::vector<Ref<engine::Slider>> _bars;
  Ref<TransactionButton> _dismantle;
  Ref<engine::SceneObject> _emptyButton;
  std::int64_t _cost = 0;
};

}  // namespace corvane::ui
