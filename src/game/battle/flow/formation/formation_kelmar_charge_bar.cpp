#include "game/battle/flow/formation/formation_kelmar_charge_bar.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::battle {
namespace {

constexpr float ChargePerLevel = 100;
constexpr int LevelCount = 3;
constexpr float FullCharge = ChargePerLevel * LevelCount;

}  // namespace

CORVANE_COMPONENT(FormationKelmarChargeBar);

void FormationKelmarChargeBar::Describe(Fields<FormationKelmarChargeBar>& f) {
  f("kelmarFill", &FormationKelmarChargeBar::_kelmarFill).Required();
  f("kelmarChargeFill", &FormationKelmarChargeBar::_kelmarChargeFill).Required();
  f("kelmarLevel", &FormationKelmarChargeBar::_kelmarLevel).Required();
  f("levelColors", &FormationKelmarChargeBar::_levelColors).Required();
}

void FormationKelmarChargeBar::SetData(const items::ItemStats& stats) {
  const int level = std::clamp(static_cast<int>(std::ceil(stats.Kelmar / ChargePerLevel)), 1, LevelCount);
  _kelmarFill->SetFillAmount(stats.Kelmar / FullCharge);
  _kelmarFill->SetColor(_levelColors.at(level - 1));
  _kelmarChargeFill->SetFillAmount((stats.Kelmar + stats.Kcharge) / FullCharge);
  _kelmarLevel->SetText(data::LocalizationHelper::FormatLevel(level));
}

}  // namespace corvane::battle
