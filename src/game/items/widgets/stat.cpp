/*
 * Shows one stat with its value, the difference from the other side of a comparison and a marker
 * for the kind of change. SetData stores the data first, because the name and tooltip callbacks
 * read it whenever they are asked. It then draws the number and the delta, and last picks the
 * marker by the comparison result. Construct must have supplied the tutorial before SetData, which
 * asks it whether the button may be used.
 */
#include "game/items/widgets/stat.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_stat_service.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/popups/tooltip_displayer.h"

namespace corvane::items {
namespace {

/// Nothing for 0. Rounded as the stat columns round, so that a level's fractions do not run on.
std::string StatNumber(float value, bool isModifier) {
  return value == 0 ? std::string() : data::LocalizationHelper::FormatStatsNumber(value, isModifier);
}

}  // namespace

CORVANE_COMPONENT(Stat);

void Stat::Describe(Fields<Stat>& f) {
  f("tooltip", &Stat::_tooltip).Required();
  f("icon", &Stat::_icon).Required();
  f("statName", &Stat::_statName);
  f("value", &Stat::_value).Required();
  f("gainArrow", &Stat::_gainArrow).Required();
  f("lossArrow", &Stat::_lossArrow).Required();
  f("addedIcon", &Stat::_addedIcon).Required();
  f("removedIcon", &Stat::_removedIcon).Required();
  f("delta", &Stat::_delta).Required();
  f("enabledIconColor", &Stat::_enabledIconColor);
  f("disabledIconColor", &Stat::_disabledIconColor);
  f("gainColor", &Stat::_gainColor);
  f("lossColor", &Stat::_lossColor);
}

void Stat::Construct(Ref<tutorial::IFTUEController> tutorial) {
  if (!_tutorial) _tutorial = std::move(tutorial);
  _tooltip->SetMessage({this, [this] { return _stats->GetStatTooltip(_data.Identifier); }});
}

void Stat::SetData(Data data) {
  _data = std::move(data);
  data::ShowSprite(_icon, _assets->GetStat(_data.Identifier));
  // The name follows the language.
  if (_statName) engine::ShowLocalized(*_statName, {this, [this] { return _stats->GetStatName(_data.Identifier); }});

  _value->SetText(StatNumber(_data.Value, _data.IsModifier));
  // A stat of 0 keeps its icon, in the disabled colour, beside a blank number.
  _icon->SetColor(_data.Value == 0 ? _disabledIconColor : _enabledIconColor);

  using enum StatComparisonResult;
  // Clears the markers up front, since two of the results at the end return without choosing one
  // and so show none.
  SetAsEqual();
  // A result other than Equal shows the label even for a delta of 0, with blank text; an Equal
  // result shows it only for a delta other than 0.
  const bool showsDelta = _data.DeltaValue != 0 || _data.Result != Equal;
  _delta->SetActive(showsDelta);
  if (showsDelta) {
    // A greater value on the other side is a loss for the one shown.
    if (_data.Result == GreaterThan) _delta->SetColor(_lossColor);
    if (_data.Result == LessThan) _delta->SetColor(_gainColor);
    _delta->SetText(StatNumber(_data.DeltaValue, _data.IsModifier));
  }

  engine::RectTransform& rect = *engine::RectTransform::Of(&Node());
  rect.Stretch();
  rect.SetAnchoredPosition({});
  rect.SetLocalScale(glm::vec3(1));
  // Read once per SetData, so the button follows the end of a tutorial only at the next call.
  if (const auto button = GetComponent<ui::KelmarButton>()) button->SetInteractable(!_tutorial->TutorialIsInProgress());

  switch (_data.Result) {
    case Equal: return SetAsEqual();
    case GreaterThan: return SetAsLoss();
    case LessThan: return SetAsGain();
    case Added: return SetAsAdded();
    case Removed: return SetAsRemoved();
    case AddedButNegative:
    case RemovedAndNegative: return;
  }
}

void Stat::ShowMarker(const Ref<engine::SceneObject>& marker) {
  // An empty marker equals none of the four, so it turns all of them off.
  for (const auto& each : {_gainArrow, _lossArrow, _addedIcon, _removedIcon}) each->SetActive(each == marker);
}

void Stat::SetAsGain() {
  ShowMarker(_gainArrow);
}
void Stat::SetAsLoss() {
  ShowMarker(_lossArrow);
}
void Stat::SetAsAdded() {
  ShowMarker(_addedIcon);
}
void Stat::SetAsRemoved() {
  ShowMarker(_removedIcon);
}
void Stat::SetAsEqual() {
  ShowMarker({});
}

}  // namespace corvane::items
