#include "game/ui/molecules/outcome_panel.h"

#include "engine/scene/component_type.h"
#include "engine/ui/slider.h"
#include "game/ui/controls/transaction_button.h"

namespace corvane::ui {

CORVANE_COMPONENT(OutcomePanel);

void OutcomePanel::Describe(Fields<OutcomePanel>& f) {
  f("bars", &OutcomePanel::_bars).Required();
  f("dismantle", &OutcomePanel::_dismantle).Required();
  f("emptyButton", &OutcomePanel::_emptyButton).Required();
}

namespace {

// The order here must match the order of the bars in the layout, as the two are paired by index
// alone.
std::array<float, 8> FillsOf(const crafting::ResultsPreviewCalculation& estimate) {
  return {estimate.WeaponMaterialsFill, estimate.ArmorMaterialsFill, estimate.CoreMaterialsFill,
          estimate.SensorMaterialsFill, estimate.MetalResourcesFill, estimate.CarbonResourcesFill,
          estimate.NanoResourcesFill,   estimate.FuelResourcesFill};
}

}  // namespace

void OutcomePanel::SetData(const crafting::ResultsPreviewCalculation& estimate,
                           const std::optional<crafting::ResultsPreviewCalculation>& /*selected*/) {
  const std::array fills = FillsOf(estimate);
  // The layout has to bind at least eight bars: at() throws on a missing one.
  for (std::size_t i = 0; i < fills.size(); ++i) _bars.at(i)->SetValue(fills[i]);

  _cost = estimate.Cost;
  _emptyButton->SetActive(estimate.ItemCount == 0);
  _dismantle->SetActive(estimate.ItemCount > 0);
  // A cost of 0 shows the free label, a cost of 1 shows the number.
  if (_cost < 1) {
    _dismantle->UseFreeLabel();
  } else {
    _dismantle->SetLabel(_cost);
  }
}

}  // namespace corvane::ui
