/*
 * Turns a squad's fractional totals into whole numbers for the bar and labels, and turns each new
 * health total into a gain or loss for the bar to animate.
 */
#include "game/battle/playback/screen/squad_totals_panel.h"

#include <cmath>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/battle/playback/screen/health_bar.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::battle {
namespace {

using data::LocalizationHelper::FormatCurrencyNumber;

int Whole(float amount) {
  return static_cast<int>(std::lround(amount));
}

}  // namespace

CORVANE_COMPONENT(SquadTotalsPanel);

void SquadTotalsPanel::Describe(Fields<SquadTotalsPanel>& f) {
  f("bar", &SquadTotalsPanel::_bar).Required();
  f("amount", &SquadTotalsPanel::_amount).Required();
  f("speed", &SquadTotalsPanel::_speed).Required();
}

void SquadTotalsPanel::Reset() {
  // A maximum of 0 makes the next `ShowHealth` with a nonzero whole maximum take the redraw
  // branch, so no movement carries over.
  _bar->SetMaxHealth(0);
}

void SquadTotalsPanel::ShowHealth(float health, float maxHealth) {
  // Measured against the bar's true health, not the amount still moving on screen. Going from 100
  // to 99.6 rounds to no change and returns early.
  const int change = Whole(health) - _bar->ActualHealth();
  if (Whole(maxHealth) != _bar->MaxHealth()) {
    _bar->SetMaxHealth(Whole(maxHealth));
    // Must follow `SetMaxHealth`, which fills the bar.
    _bar->SetHealth(Whole(health));
  } else if (change > 0) {
    _bar->AddHealth(change);
  } else if (change < 0) {
    _bar->TakeDamage(change);
  } else {
    return;
  }
  _amount->SetText(FormatCurrencyNumber(Whole(health)));
}

void SquadTotalsPanel::ShowSpeed(float speed) const {
  _speed->SetText(FormatCurrencyNumber(Whole(speed)));
}

}  // namespace corvane::battle
