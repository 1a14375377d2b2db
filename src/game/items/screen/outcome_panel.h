#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/crafting/model/dismantle_estimate.h"
#include "game/items/model/costs_data.h"

namespace corvane::engine {
class Slider;
}

namespace corvane::ui {
class TransactionButton;
}

namespace corvane::items {

/// What dismantling the hopper is likely to yield, and the button with its price.
class OutcomePanel final : public engine::Component {
 public:
  static void Describe(Fields<OutcomePanel>& f);

  void SetData(const crafting::ResultsPreviewCalculation& estimate);
  /// The price that is shown.
  CostsData GetCostData() const { return {Currencies::Credits, _cost}; }

 private:
  /// Weapon, armour, core and sensor materials; then metal, carbon, nano and fuel.
  std::vector<Ref<engine::Slider>> _bars;
  Ref<ui::TransactionButton> _dismantle;
  Ref<engine::SceneObject> _emptyButton;
  std::int64_t _cost = 0;
};

}  // namespace corvane::items
