/*
 * Runs the guard screen's equipment buttons: one for each item slot, which opens the item screen,
 * and one that fills or empties the unit's slots in one press. A slot button keeps its slot's
 * content when it is given a unit, and a request counter makes an icon that loads late lose to a
 * newer unit. The other button asks Equips for its look and again when pressed, so the action
 * follows the unit's state at that moment. Its change between caption and icon is separate from
 * this and relies on the canvas groups fetched in Awake.
 */
#include "game/guards/screen/guard_view_buttons.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/canvas_group.h"
#include "game/app/analytics/button_click_reporter.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/view_signals.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/model/item_view_on_load_params.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/layout/size_followers.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::guards {

CORVANE_COMPONENT(GuardItemButton);
CORVANE_COMPONENT(GuardViewAutoEquipButton);

void GuardItemButton::Describe(Fields<GuardItemButton>& f) {
  f("category", &GuardItemButton::_category).Required();
  f("tile", &GuardItemButton::_tile).Required();
  f("emptyState", &GuardItemButton::_emptyState).Required();
  f.Operation("OnClick", &GuardItemButton::OnClick);
}

void GuardItemButton::Initialize(const Unit& unit) {
  _itemData = unit[_category];
  // The counter rises on both paths, so that an empty slot also outdates a load still under way. A
  // first unit's item loads as request 1; a second unit with an empty slot makes it 2, and the
  // first item is dropped when its icon arrives.
  if (_itemData) return ShowItem(*_itemData, ++_request).Forget();
  ++_request;
  _tile->ShowEmpty(_category);
  _emptyState->SetActive(true);
}

Async<> GuardItemButton::ShowItem(items::ItemData item, int request) {
  co_await _assets->GetItemIcon(item);
  if (request != _request) co_return;
  _tile->Show(item);
  _emptyState->SetActive(false);
}

void GuardItemButton::OnClick() {
  // Until the guard screen has shown a unit, the button knows of no slot to open.
  if (_request == 0) return Log::Error("GuardItemButton: GuardItemButton.OnClick: GuardView is null!");
  _bus->Fire(app::ChangeViewSignal{app::States::Item,
                                   items::ItemViewOnLoadParams{.ItemCategory = _category, .Item = _itemData}});
}

void GuardViewAutoEquipButton::Describe(Fields<GuardViewAutoEquipButton>& f) {
  f("caption", &GuardViewAutoEquipButton::_text).Required();
  f("glyph", &GuardViewAutoEquipButton::_icon).Required();
  f("nextStepStyle", &GuardViewAutoEquipButton::_nextStepStyle).Required();
  f("autoEquipStyle", &GuardViewAutoEquipButton::_autoEquipStyle).Required();
  f("unequipStyle", &GuardViewAutoEquipButton::_unequipStyle).Required();
  f("textSizer", &GuardViewAutoEquipButton::_textSizer).Required();
  f("smallSize", &GuardViewAutoEquipButton::_smallSize).Required();
  f.Operation("OnAutoEquipButtonClick", &GuardViewAutoEquipButton::OnAutoEquipButtonClick);
}

// A missing signature unit counts as one to equip, and during the tutorial the button never
// empties a unit, even a fully equipped one.
bool GuardViewAutoEquipButton::Equips() const {
  const Shared<Unit> unit = _squads->Squad()->SignatureUnit();
  return !unit || !unit->IsFullyEquipped() || _tutorial->TutorialIsInProgress();
}

void GuardViewAutoEquipButton::SetData(bool isNextStep) {
  const bool equips = Equips();
  // Unequipping has its own style whatever `isNextStep` says; the flag only chooses between the
  // two equip styles.
  GetComponent<ui::KelmarButton>()->ChangeStyle(!equips      ? _unequipStyle
                                                : isNextStep ? _nextStepStyle
                                                             : _autoEquipStyle);
  _text->SetTerm(equips ? "Interface/Equipment/AutoEquip" : "Interface/Equipment/AutoUnequip");
  if (const auto reporter = GetComponent<app::ButtonClickReporter>())
    reporter->SetId(equips ? "Equip all" : "Unequip all");
}

void GuardViewAutoEquipButton::Awake() {
  _textGroup = _text->Node().GetOrAddComponent<engine::CanvasGroup>();
  _iconGroup = _icon->GetOrAddComponent<engine::CanvasGroup>();
}

// The size tween runs on the component and the fades on the two groups, so all three targets must
// be cancelled before a new change starts.
void GuardViewAutoEquipButton::CancelTweens() {
  engine::Tween::Cancel(this);
  engine::Tween::Cancel(_textGroup);
  engine::Tween::Cancel(_iconGroup);
}

void GuardViewAutoEquipButton::ShowCaption(bool caption, float captionAlpha, float iconAlpha) {
  _text->SetActive(caption);
  _icon->SetActive(!caption);
  _textGroup->SetAlpha(captionAlpha);
  _iconGroup->SetAlpha(iconAlpha);
}

void GuardViewAutoEquipButton::SetCompact(bool compact, float seconds) {
  CancelTweens();
  if (compact) {
    // After a shrink the sizer stays off until the button has grown back. Shrinking again in
    // between therefore keeps the size saved first and not one from the middle of a tween.
    if (_textSizer->IsEnabled()) _savedSize = _textSizer->GetRect().Size();
    _textSizer->SetEnabled(false);
  }
  // Growing is also done at once when there is nothing to animate: a sizer still on means that the
  // button is not compact, and a zero saved size leaves no target to widen to.
  if (seconds <= 0 || (!compact && (_textSizer->IsEnabled() || _savedSize == glm::vec2{}))) {
    ShowCaption(!compact, compact ? 0 : 1, compact ? 1 : 0);
    if (compact) {
      _textSizer->GetRect().SetSizeDelta(_smallSize);
    } else {
      // The saved size comes back before the sizer takes over. The refresh then fits the caption,
      // which SetData may have changed while it was hidden.
      if (!_textSizer->IsEnabled() && _savedSize != glm::vec2{}) _textSizer->GetRect().SetSizeDelta(_savedSize);
      _textSizer->SetEnabled(true);
      _textSizer->Refresh();
    }
    return;
  }
  if (compact) {
    // The caption fades out while the icon fades in and the button narrows to it.
    _text->SetActive(true);
    _icon->SetActive(true);
    _textGroup->SetAlpha(1);
    _iconGroup->SetAlpha(0);
    engine::Tween::Alpha(_textGroup, 0, seconds).OnComplete({this, [this] { _text->SetActive(false); }});
    engine::Tween::Alpha(_iconGroup, 1, seconds);
    engine::Tween::Size(this, _smallSize, seconds);
  } else {
    // The icon fades out while the button widens; the caption fades back in once it has its room.
    ShowCaption(false, 0, 1);
    engine::Tween::Alpha(_iconGroup, 0, seconds);
    // The caption's fade starts only when the widening ends, so growing takes twice the given
    // time: with 0.2 seconds, 0.2 to widen and 0.2 to fade in. The sizer stays off until then, as
    // it sets the size that the tween is changing.
    engine::Tween::Size(this, _savedSize, seconds).OnComplete({this, [this, seconds] {
                                                                 ShowCaption(true, 0, 0);
                                                                 engine::Tween::Alpha(_textGroup, 1, seconds);
                                                                 _textSizer->SetEnabled(true);
                                                                 _textSizer->Refresh();
                                                               }});
  }
}

void GuardViewAutoEquipButton::OnAutoEquipButtonClick() {
  if (!_doingAutoEquip) AutoEquip().Forget();
}

Async<> GuardViewAutoEquipButton::AutoEquip() {
  _doingAutoEquip = true;
  if (Equips()) {
    // This acts on the equipment controller's current unit, while Equips looked at the squad's
    // signature unit. SelectSignatureUnit sets both to the same position.
    co_await _equipment->AutoEquipUnit(_equipment->CurrentUnitIndex());
    _audio->PlayEffect("equip_all");
  } else {
    _equipment->UnequipAllItemsFromCurrentUnit(true);
    _audio->PlayEffect("unequip_all");
  }
  _doingAutoEquip = false;
}

}  // namespace corvane::guards
