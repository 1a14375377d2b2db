#include "game/guards/screen/guard_view_buttons.h"

#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "game/app/analytics/button_click_reporter.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/view_signals.h"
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

void GuardItemButton::Construct(Ref<SignalBus> bus) {
  _bus = std::move(bus);
}

void GuardItemButton::Initialize(const Unit& unit) {
  _itemData = unit[_category];
  _itemData ? _tile->Show(*_itemData) : _tile->ShowEmpty(_category);
  _emptyState->SetActive(!_itemData);
}

void GuardItemButton::OnClick() {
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

void GuardViewAutoEquipButton::Construct(Ref<ISquadController> squads, Ref<IEquipmentController> equipment,
                                         Ref<app::IAudioController> audio, Ref<tutorial::IFTUEController> tutorial) {
  _squads = std::move(squads);
  _equipment = std::move(equipment);
  _audio = std::move(audio);
  _tutorial = std::move(tutorial);
}

bool GuardViewAutoEquipButton::Equips() const {
  const Shared<Unit> unit = _squads->Squad()->SignatureUnit();
  return !unit || !unit->IsFullyEquipped() || _tutorial->TutorialIsInProgress();
}

void GuardViewAutoEquipButton::SetData(bool isNextStep) {
  const bool equips = Equips();
  GetComponent<ui::KelmarButton>()->ChangeStyle(!equips      ? _unequipStyle
                                                : isNextStep ? _nextStepStyle
                                                             : _autoEquipStyle);
  _text->SetTerm(equips ? "Interface/Equipment/AutoEquip" : "Interface/Equipment/AutoUnequip");
  if (const auto reporter = GetComponent<app::ButtonClickReporter>())
    reporter->SetId(equips ? "Equip all" : "Unequip all");
}

void GuardViewAutoEquipButton::SetCompact(bool compact, float seconds) {
  _text->SetActive(!compact);
  _icon->SetActive(compact);
  engine::Tween::Cancel(this);
  if (compact) {
    if (_textSizer->IsEnabled()) _savedSize = _textSizer->GetRect().Size();
    _textSizer->SetEnabled(false);
    engine::Tween::Size(this, _smallSize, seconds);
  } else if (_textSizer->IsEnabled() || _savedSize == glm::vec2{}) {
    _textSizer->SetEnabled(true);
  } else {
    engine::Tween::Size(this, _savedSize, seconds).OnComplete({this, [this] {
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
    co_await _equipment->AutoEquipUnit(_equipment->CurrentUnitIndex());
    _audio->PlayEffect("equip_all");
  } else {
    _equipment->UnequipAllItemsFromCurrentUnit(true);
    _audio->PlayEffect("unequip_all");
  }
  _doingAutoEquip = false;
}

}  // namespace corvane::guards
