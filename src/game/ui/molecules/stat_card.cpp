/*
 * Shows one stat on a card, with its difference when the stat comes from a comparison. ChangeStat
 * stores a copy of the data and then picks the equal, gain or loss look, each of which reads that
 * copy. The name and the tooltip are callbacks that read it too. After Clear the copy is empty,
 * and the three looks do nothing until the next ChangeStat, which leaves it to the owner to
 * activate the card again.
 */
#include "game/ui/molecules/stat_card.h"

#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_stat_service.h"
#include "game/ui/popups/tooltip_displayer.h"

namespace corvane::ui {
namespace {

using data::LocalizationHelper::FormatStatsNumber;

constexpr float InactiveOpacity = 0.3f;

}  // namespace

CORVANE_COMPONENT(StatCard);

void StatCard::Describe(Fields<StatCard>& f) {
  f("icon", &StatCard::_icon);
  f("statName", &StatCard::_statName).Required();
  f("value", &StatCard::_value).Required();
  f("delta", &StatCard::_delta).Required();
  f("border", &StatCard::_border).Required();
  f("tooltip", &StatCard::_tooltip).Required();
  f("increaseColor", &StatCard::_increaseColor);
  f("decreaseColor", &StatCard::_decreaseColor);
}

void StatCard::Construct() {
  // The callback reads `_data` when it runs, so setting it once serves every stat that the card
  // shows later. A stat with a blank identifier brings its own message.
  _tooltip->SetMessage({this, [this] {
                          if (!_data) return std::string();
                          return IsBlank(_data->Identifier) ? _data->TooltipMessage
                                                            : _stats->GetStatTooltip(_data->Identifier);
                        }});
}

void StatCard::ChangeStat(const items::StatData& data) {
  _data = data;
  // The name follows the language.
  engine::ShowLocalized(*_statName, {this, [this] {
                                       if (!_data) return std::string();
                                       return IsBlank(_data->Identifier) ? _data->Name
                                                                         : _stats->GetStatName(_data->Identifier);
                                     }});
  if (!IsBlank(data.Identifier)) data::ShowSprite(_icon, _assets->GetStat(data.Identifier));

  using enum items::StatComparisonResult;
  // The result is not named for the direction that the card shows: LessThan is a gain and
  // GreaterThan a loss. A stat that is added with a negative value counts as a loss, and losing
  // such a stat counts as a gain.
  switch (data.Result) {
    case Equal: return SetAsEqual();
    case LessThan:
    case Added:
    case RemovedAndNegative: return SetAsGain();
    case GreaterThan:
    case Removed:
    case AddedButNegative: return SetAsLoss();
  }
}

void StatCard::SetAsGain() {
  ShowDifference("+ ", _increaseColor);
}
void StatCard::SetAsLoss() {
  ShowDifference("- ", _decreaseColor);
}

void StatCard::SetAsEqual() {
  if (!_data) return;
  _border->SetActive(false);
  _delta->SetActive(false);
  // Only the equal look dims a zero; in a comparison a zero value is formatted and shown at full
  // opacity.
  if (_data->Value == 0) return ShowValue("--", InactiveOpacity);
  ShowValue(FormatStatsNumber(_data->Value, _data->IsModifier), 1);
}

void StatCard::ShowDifference(std::string_view sign, engine::Color color) {
  if (!_data) return;
  ShowValue(FormatStatsNumber(_data->Value, _data->IsModifier), 1);
  _border->SetActive(true);
  _border->SetColor(color);
  _delta->SetActive(true);
  _delta->SetColor(color);
  // The sign comes from the look that ChangeStat picked, not from `DeltaValue`.
  _delta->SetText(std::string(sign) + FormatStatsNumber(_data->DeltaValue, _data->IsModifier));
}

// Cards are reused, so each look passes its opacity here; a 1 brings back a card that a zero had
// dimmed.
void StatCard::ShowValue(const std::string& text, float opacity) {
  _value->SetText(text);
  _value->SetAlpha(opacity);
  _statName->SetAlpha(opacity);
  if (_icon) _icon->SetAlpha(opacity);
}

void StatCard::Clear() {
  // StatsContainer takes a card without data for a free one.
  _data.reset();
  engine::ShowLocalized(*_statName, {});
  for (const auto& label : {_statName, _value, _delta}) label->SetText({});
  SetActive(false);
}

}  // namespace corvane::ui
