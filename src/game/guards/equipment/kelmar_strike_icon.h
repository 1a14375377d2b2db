#pragma once

#include <string>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

/// Gives a tooltip the translation of a term, asked for as the tooltip opens, so that it follows the language.
class TooltipDisplayerLocalizer final : public engine::Component {
 public:
  static void Describe(Fields<TooltipDisplayerLocalizer>& f);

  void Initialize(std::string identifier, std::string category);
  void UpdateTooltipDisplayerMessage();

 private:
  void OnEnable() override { UpdateTooltipDisplayerMessage(); }

  Ref<data::ILocalizationController> _localization;
  Ref<ui::TooltipDisplayer> _tooltipDisplayer;
  std::string _identifier;
  std::string _category;

 public:
  using Services = engine::Injected<&TooltipDisplayerLocalizer::_localization>;
};

/// One special attack of the guard on show, whose tooltip tells what it does.
///
///     <Include template="guards/equipment/_strike_icon" id="strike1"/>      strike->Initialize(11); strike->Show();
class KelmarStrikeIcon final : public engine::Component {
 public:
  static constexpr const char* TooltipCategory = "Tooltips/SpecialAttacks";

  static void Describe(Fields<KelmarStrikeIcon>& f);

  void Initialize(int specialAttackId);
  void Show();
  void Hide();

 private:
  Ref<engine::Button> _button;
  Ref<TooltipDisplayerLocalizer> _localizer;
  Ref<engine::SceneObject> _icon;
};

}  // namespace corvane::guards
