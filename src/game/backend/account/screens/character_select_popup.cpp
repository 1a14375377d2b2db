#include "game/backend/account/screens/character_select_popup.h"

#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/recycling_list.h"
#include "game/app/control.h"
#include "game/app/string_extensions.h"
#include "game/backend/account/i_credentials_controller.h"
#include "game/ui/loading_panel_signal.h"

namespace corvane::backend {

CORVANE_COMPONENT(AccountListElement);
CORVANE_COMPONENT(CharacterSelectPopup);

void AccountListElement::Describe(Fields<AccountListElement>& f) {
  f("address", &AccountListElement::_address).Required();
  f("activeMark", &AccountListElement::_activeMark).Required();
  f.Operation("OnClick", [](AccountListElement& row) { row.OnClicked(row.CurrentRow()); });
  f.Operation("OnRemove", [](AccountListElement& row) { row.OnRemoveClicked(row.CurrentRow()); });
}

void AccountListElement::SetData(const std::string& email, bool active) {
  _address->SetText(email);
  _activeMark->SetActive(active);
}

void CharacterSelectPopup::Describe(Fields<CharacterSelectPopup>& f) {
  f.Base<BasePopup>();
  f("list", &CharacterSelectPopup::_list).Required();
  f("empty", &CharacterSelectPopup::_empty).Required();
  f("email", &CharacterSelectPopup::_email).Required();
  f("password", &CharacterSelectPopup::_password).Required();
  f("addButton", &CharacterSelectPopup::_addButton).Required();
  f.Operation("Add", &CharacterSelectPopup::Add);
  f.Operation("Validate", &CharacterSelectPopup::Validate);
}

void CharacterSelectPopup::Show(Signal) {
  _current = _credentials->LastUsed();
  _list->ItemCallback = {this, &CharacterSelectPopup::ItemCallback};
  Load();
}

void CharacterSelectPopup::Load() {
  _names = _credentials->SavedCredentials();
  _list->SetRowCountInPlace(static_cast<int>(_names.size()));
  _empty->SetActive(_names.empty());
  Validate();
}

void CharacterSelectPopup::ItemCallback(engine::RecyclingListItem& item, int row) {
  auto& element = dynamic_cast<AccountListElement&>(item);
  element.SetData(_names.at(row), _names.at(row) == _current);
  element.OnClicked = {this, &CharacterSelectPopup::OnElementClicked};
  element.OnRemoveClicked = {this, &CharacterSelectPopup::Remove};
}

void CharacterSelectPopup::OnElementClicked(int row) {
  _credentials->SetLastUsed(_names.at(row));
  _signalBus->Fire(ui::LoadingPanelSignal{true});
  app::Control::Restart();
}

void CharacterSelectPopup::Remove(int row) {
  _credentials->Remove(_names.at(row));
  Load();
}

void CharacterSelectPopup::Add() {
  _credentials->Add(Trim(_email->Text()), _password->Text());
  _credentials->SetLastUsed(_current);
  _email->SetText("");
  _password->SetText("");
  Load();
}

void CharacterSelectPopup::Validate() {
  _addButton->SetInteractable(IsEmail(Trim(_email->Text())) && !IsBlank(_password->Text()));
}

}  // namespace corvane::backend
