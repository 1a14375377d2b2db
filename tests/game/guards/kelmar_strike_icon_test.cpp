/*
 * Builds a strike icon from its prefab, taps it before and after a change of language and compares
 * the tooltip messages caught on the signal bus.
 */
#include "game/guards/equipment/kelmar_strike_icon.h"

#include "equipment_fixture.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/ui/popups/tooltip_displayer.h"
#include "game/ui/popups/tooltip_signal.h"

namespace corvane::guards {
namespace {

using KelmarStrikeIconTest = test::EquipmentFixture;

TEST_F(KelmarStrikeIconTest, AStrikeIconTellsItsAttackInTheLanguageOfTheMomentItIsTapped) {
  const Ref<KelmarStrikeIcon> strike =
      engine::Instantiate<KelmarStrikeIcon>("guards/equipment/_strike_icon", Canvas, {.InjectFrom = *container});
  std::vector<std::string> told;
  bus.Subscribe<ui::TooltipSignal>({this, [&](const ui::TooltipSignal& tooltip) { told.push_back(tooltip.Message); }});
  strike->Initialize(11);
  strike->Show();
  ui::TooltipDisplayer& tooltip = *strike->Node().GetComponent<ui::TooltipDisplayer>();
  auto& localization = Get<data::ILocalizationController>();

  // Initialize is not called again between the taps, so the second message can be German only if
  // the text is looked up at the tap and not fixed when the icon is set up.
  tooltip.OnClicked();
  localization.SetCurrentLanguage("German");
  tooltip.OnClicked();
  ASSERT_EQ(told.size(), 2u);
  EXPECT_TRUE(told[0].starts_with("Missile Salvo I:")) << told[0];
  EXPECT_TRUE(told[1].starts_with("Raketensalve I:")) << told[1];
}

}  // namespace
}  // namespace corvane::guards
