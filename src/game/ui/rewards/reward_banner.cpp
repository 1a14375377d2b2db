/*
 * Turns one of three outcomes into a title over a coloured band. SetStyle picks a localization
 * term and a pair of colours, and Show writes them to the label and the gradient. Nothing about
 * the current style is stored, so a later call simply overwrites what the earlier one set.
 */
#include "game/ui/rewards/reward_banner.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/effects.h"

namespace corvane::ui {

namespace {

constexpr float BandOpacity = 0.8f;

}  // namespace

CORVANE_COMPONENT(RewardBanner);

void RewardBanner::Describe(Fields<RewardBanner>& f) {
  f("bannerText", &RewardBanner::_bannerText).Required();
  f("band", &RewardBanner::_band).Required();
  f("victoryColor", &RewardBanner::_victoryColor);
  f("defeatColor", &RewardBanner::_defeatColor);
  f("levelUpColor", &RewardBanner::_levelUpColor);
  f("victoryTextColor", &RewardBanner::_victoryTextColor);
  f("defeatTextColor", &RewardBanner::_defeatTextColor);
  f("levelUpTextColor", &RewardBanner::_levelUpTextColor);
}

// Each case returns straight from Show. A value outside the three enumerators matches no case and
// leaves the banner as it was.
void RewardBanner::SetStyle(Style style) {
  switch (style) {
    case Style::Victory: return Show("Interface/Outcome/victory", _victoryTextColor, _victoryColor);
    case Style::Defeat: return Show("Interface/Outcome/defeat", _defeatTextColor, _defeatColor);
    case Style::LevelUp: return Show("Interface/Equipment/LevelUpButton", _levelUpTextColor, _levelUpColor);
  }
}

void RewardBanner::Show(std::string_view term, engine::Color text, engine::Color band) {
  _bannerText->SetText(engine::Localize(term));
  _bannerText->SetColor(text);
  // The first list holds the colour, one key for the whole width; the second holds opacity, 0 at
  // position 0, 0.8 at 0.5 and 0 at 1, so the band has no hard edge at either end.
  _band->SetGradient({{{0, band}}, {{0, 0}, {0.5f, BandOpacity}, {1, 0}}});
}

}  // namespace corvane::ui
