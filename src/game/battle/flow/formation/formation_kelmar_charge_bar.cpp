/*
 * Turns a unit's Kelmar and Kcharge stats into the widths of two fills, and the first of them also
 * into a level with its own colour and text.
 */
#include "game/battle/flow/formation/formation_kelmar_charge_bar.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::battle {
namespace {

constexpr double FirstLevelCharge = 100;
constexpr double SecondLevelCharge = 200;
/// A fill is `barWidth` wide for this much of its stat.
constexpr double StatPerBarWidth = 10;

}  // namespace

CORVANE_COMPONENT(FormationKelmarChargeBar);

void FormationKelmarChargeBar::Describe(Fields<FormationKelmarChargeBar>& f) {
  using Self = FormationKelmarChargeBar;
  f("kelmarFillImage", &Self::_kelmarFillImage).Required();
  f("kelmarChargeFillImage", &Self::_kelmarChargeFillImage).Required();
  f("kelmarLevelText", &Self::_kelmarLevelText).Required();
  f("blueColor", &Self::_blueColor);
  f("purpleColor", &Self::_purpleColor);
  f("orangeColor", &Self::_orangeColor);
  f("barWidth", &Self::_barWidth);
  f("fillHeight", &Self::_fillHeight);
}

// Each limit belongs to the lower level: 100 gives 1, 101 gives 2, 200 gives 2 and 201 gives 3.
int FormationKelmarChargeBar::LevelOf(double kelmar) {
  if (kelmar <= FirstLevelCharge) return 1;
  return kelmar <= SecondLevelCharge ? 2 : 3;
}

void FormationKelmarChargeBar::SetData(const items::ItemStats& stats) {
  // The width grows in proportion and has no upper limit here. With the default bar width of 7.85,
  // a stat of 50 gives 39.25.
  const auto widthOf = [this](double stat) { return static_cast<float>(_barWidth * (stat / StatPerBarWidth)); };
  for (const auto& [fill, stat] :
       {std::pair{_kelmarFillImage, stats.Kelmar}, {_kelmarChargeFillImage, stats.Kcharge}}) {
    fill->GetRect().SetWidth(widthOf(stat));
    fill->GetRect().SetHeight(_fillHeight);
  }
  const int level = LevelOf(stats.Kelmar);
  // Ordered by level and indexed with level - 1, so a further level in LevelOf needs a further
  // colour here.
  const engine::Color colors[] = {_blueColor, _purpleColor, _orangeColor};
  _kelmarFillImage->SetColor(colors[level - 1]);
  _kelmarLevelText->SetColor(colors[level - 1]);
  _kelmarLevelText->SetText(data::LocalizationHelper::FormatLevel(level));
}

}  // namespace corvane::battle
