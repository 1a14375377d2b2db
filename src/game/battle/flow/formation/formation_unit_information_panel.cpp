/*
 * Fills a sliding panel with one unit's name, power, stats, pilot and special attack, and moves
 * and fades it in and out. Populate stores the unit before anything else, fills what is known at
 * once, starts the slide and reports to the tutorial a few frames later. Stats may arrive later
 * through a callback, which compares its unit with the stored one. The special-attack block keeps
 * its own expanded state and chains its fades and height changes through tween completions.
 */
#include "game/battle/flow/formation/formation_unit_information_panel.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/icon.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/battle/flow/formation/formation_kelmar_charge_bar.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_stat_service.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/molecules/item_tile.h"
#include "game/ui/molecules/star_rating_molecule.h"
#include "game/ui/molecules/stats_container.h"

namespace corvane::battle {
namespace {

using engine::Tween;
using Panel = FormationUnitInformationPanel;

constexpr float MoveSeconds = 0.1f;
constexpr float FadeSeconds = 0.25f;
// Counted in frames, so the time varies: at 60 frames a second it is about 0.08 s, well before the
// 0.25 s fade has ended.
constexpr int FramesUntilShown = 5;

}  // namespace

CORVANE_COMPONENT(FormationUnitInformationPanel);

void FormationUnitInformationPanel::Describe(Fields<Panel>& f) {
  f("sheet", &Panel::_content).Required();
  f("hiddenPos", &Panel::_hiddenPos);
  f("guardName", &Panel::_guardName).Required();
  f("tags", &Panel::_tags).Required();
  f("totalPower", &Panel::_totalPower).Required();
  f("starRating", &Panel::_starRating).Required();
  f("pilot", &Panel::_pilot).Required();
  f("stats", &Panel::_statsContainer).Required();
  f("chargeBar", &Panel::_chargeBar).Required();
  f("specialName", &Panel::_specialName).Required();
  f("specialType", &Panel::_specialType).Required();
  f("specialDesc", &Panel::_specialDesc).Required();
  f("specialArrow", &Panel::_specialArrow).Required();
  f("special", &Panel::_specialBlock).Required();
  f("specialMinimizedHeight", &Panel::_specialMinimizedHeight);
  f.Operation("ToggleSpecialPanelState", &Panel::ToggleSpecialPanelState);
}

// During the tutorial a single state, OutcomeQuest, lets the panel show; outside it there is no
// restriction.
bool FormationUnitInformationPanel::IsAllowed(const tutorial::IFTUEController& tutorial) {
  return !tutorial.TutorialIsInProgress() || tutorial.TutorialState() == tutorial::ETutorialState::OutcomeQuest;
}

void FormationUnitInformationPanel::Populate(const Shared<guards::Unit>& unit) {
  // A refused call returns before _unit changes and does not hide the panel, so whatever it showed
  // stays.
  if (!IsAllowed(*_tutorial) || !unit || !unit->Guard || !unit->Guard->Id) return;
  // Must come before ShowStats, whose callback drops results for a unit other than _unit.
  _unit = unit;
  const items::GSItem guard = _catalogue->GetItem(*unit->Guard);

  _guardName->SetText(_catalogue->GetItemName(unit->Guard->Id));
  _tags->SetText(_catalogue->GetItemTag(unit->Guard->Id));
  _starRating->SetStarRating(guard.StarRating.value_or(0));
  // Switched off for a unit without a pilot, or the tile would go on showing the previous unit's.
  _pilot->SetActive(unit->Pilot.has_value());
  if (unit->Pilot) _pilot->Show(*unit->Pilot);
  ShowPower(unit);
  ShowStats(unit);
  ShowSpecialAttack(guard);
  Slide(true);
  ReportShown().Forget();
}

// A unit that passes the equipment test gets a calculated power; another falls back to its stored
// level, rounded down, so 1234.9 shows as 1234. With neither, the label is switched off.
void FormationUnitInformationPanel::ShowPower(const Shared<guards::Unit>& unit) {
  std::optional<int> power;
  if (unit->IsFullyEquippedLockedIrrelevant()) {
    power = _stats->CalculateTotalPower(unit);
  } else if (unit->UnitPowerLevel) {
    power = static_cast<int>(std::floor(*unit->UnitPowerLevel));
  }
  _totalPower->SetActive(power.has_value());
  _totalPower->SetText(data::LocalizationHelper::FormatCurrencyNumber(power.value_or(0)));
}

void FormationUnitInformationPanel::ShowStats(const Shared<guards::Unit>& unit) {
  const auto show = [this, unit](const items::IStatService::UnitsStats& results) {
    // A late answer is dropped: if unit A is asked for and B is selected before it comes, A no
    // longer equals _unit and B's figures stay.
    if (unit != _unit) return;
    if (results.empty()) {
      Log::Info("FormationUnitInformationPanel.OnStatsCalculated: results is null or zero");
      return _statsContainer->ClearStats();
    }
    _chargeBar->SetData(results.front().Stats);
    _statsContainer->PopulateUnitStats(results.front());
  };
  // Stats the unit already carries are wrapped as a list of one and take the same path, before
  // this method returns.
  if (unit->Stats) return show({{unit->Index, *unit->Stats}});
  _stats->CalculateUnitsStats({unit}, {this, show});
}

// The first ID alone is described: for ID 12 the name comes from the key "Battle/Attack/Name/12".
// Without IDs all three texts are empty.
void FormationUnitInformationPanel::ShowSpecialAttack(const items::GSItem& guard) {
  const std::vector<int>& ids = guard.CustomAttributes.SpecialAttackIDs;
  const auto textOf = [&](std::string_view kind) {
    return ids.empty() ? "" : engine::Localize(fmt::format("Battle/Attack/{}/{}", kind, ids.front()));
  };
  if (ids.empty()) Log::Warning("GuardViewSpecialAttackPanel: No special attacks found");
  _specialName->SetText(textOf("Name"));
  _specialType->SetText(textOf("Type"));
  if (!_specialExpanded) return _specialDesc->SetText(textOf("Desc"));
  // While expanded, the old text fades out before it is replaced. The new text is set before the
  // height tween starts, because that tween measures it.
  FadeSpecialDescription(false).OnComplete({this, [this, description = textOf("Desc")] {
                                              _specialDesc->SetText(description);
                                              TweenSpecialHeight({this, [this] { FadeSpecialDescription(true); }});
                                            }});
}

// The flag flips first because TweenSpecialHeight reads it. Opening grows the block and then fades
// the text in; closing fades the text out and then shrinks, so the text is not left showing over a
// smaller block.
void FormationUnitInformationPanel::ToggleSpecialPanelState() {
  _specialExpanded = !_specialExpanded;
  _specialArrow->SetIcon(_specialExpanded ? "chevron-up" : "chevron-down");
  if (_specialExpanded) {
    TweenSpecialHeight({this, [this] { FadeSpecialDescription(true); }});
  } else {
    FadeSpecialDescription(false).OnComplete({this, [this] { TweenSpecialHeight({}); }});
  }
}

void FormationUnitInformationPanel::TweenSpecialHeight(Callback<void()> completion) {
  Tween::Cancel(_specialBlock);
  // With a minimized height of 50 and a description 120 high, the target is 170 expanded and 50
  // collapsed.
  const float height = _specialMinimizedHeight + (_specialExpanded ? _specialDesc->PreferredHeight() : 0);
  Tween::Value(_specialBlock.Get(), _specialBlock->Height(), height, MoveSeconds,
               [block = _specialBlock.Get()](float value) { block->SetHeight(value); })
      .Unscaled()
      .OnComplete(std::move(completion));
}

Tween FormationUnitInformationPanel::FadeSpecialDescription(bool in) {
  Tween::Cancel(_specialDesc);
  return Tween::Alpha(_specialDesc, in ? 1 : 0, MoveSeconds).Unscaled();
}

void FormationUnitInformationPanel::Hide() {
  Slide(false);
}

void FormationUnitInformationPanel::Slide(bool shown) {
  const Ref<engine::CanvasGroup> group = GetComponent<engine::CanvasGroup>();
  Tween::Cancel(group);
  Tween::Cancel(_content);
  // A fully transparent panel starts from its hidden place; one caught in mid-fade carries on from
  // where it stands, without a jump.
  if (group->Alpha() == 0) _content->SetAnchoredPosition(_hiddenPos);
  // Takes effect at once, so a panel that is being hidden stops catching taps before its fade is
  // over.
  group->SetBlocksRaycasts(shown);
  Tween::AnchoredPosition(_content, shown ? glm::vec2(0) : _hiddenPos, MoveSeconds).Unscaled();
  Tween::Alpha(group, shown ? 1 : 0, FadeSeconds).Unscaled();
}

Async<> FormationUnitInformationPanel::ReportShown() {
  co_await DelayFrames(FramesUntilShown);
  _signalBus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::UnitInfoShown});
}

}  // namespace corvane::battle
