/*
 * Connects the controls of the settings screen to the settings, localization and account services.
 * On load the stored values flow into the controls; afterwards the operations registered in
 * `Describe` carry each change straight to the settings controller. The view keeps no copy of the
 * values, only the list of languages that gives the dropdown's indices their meaning. Leaving the
 * screen triggers the save.
 */
#include "game/app/settings/settings_view.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "game/app/help_desk/support_ticket_panel.h"
#include "game/app/settings/i_settings_controller.h"
#include "game/backend/account/account_notices.h"
#include "game/backend/account/account_popup_signals.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/ui/controls/ui_switch.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/loading_panel_signal.h"

namespace corvane::app {

CORVANE_COMPONENT(SettingsView);

void SettingsView::Describe(Fields<SettingsView>& f) {
  f.Base<BaseView>();
  f("languageDropdown", &SettingsView::_languageDropdown).Required();
  f("musicSlider", &SettingsView::_musicSlider).Required();
  f("effectSlider", &SettingsView::_effectSlider).Required();
  f("autoCompleteSwitch", &SettingsView::_autoCompleteSwitch).Required();
  f("noticeSwitch", &SettingsView::_noticeSwitch).Required();
  f("accountStatus", &SettingsView::_accountStatus).Required();

  // Operations are bound by name, so a scene that refers to one of these strings must change
  // together with it.
  f.Operation("MuteSound", [](SettingsView& view, bool mute) { view._settings->MuteSound(mute); });
  f.Operation("MuteMusic", [](SettingsView& view, bool mute) { view._settings->MuteMusic(mute); });
  f.Operation("MuteEffects", [](SettingsView& view, bool mute) { view._settings->MuteEffects(mute); });
  f.Operation("SetMusicVolume", [](SettingsView& view, float volume) { view._settings->ChangeMusicVolume(volume); });
  f.Operation("SetEffectVolume", [](SettingsView& view, float volume) { view._settings->ChangeEffectVolume(volume); });
  f.Operation("PushNotifications", [](SettingsView& view, bool allow) { view._settings->PushNotifications(allow); });
  f.Operation("GameWarnings", [](SettingsView& view, bool allow) { view._settings->GameWarnings(allow); });
  f.Operation("OnLanguageValueChanged", &SettingsView::OnLanguageValueChanged);
  f.Operation("RegisterUser", [](SettingsView& view) { view.Bus().Fire(backend::RegisterSignal{}); });
  f.Operation("ShowSavedLogins", [](SettingsView& view) { view.Bus().Fire(backend::CharacterSelectPopupSignal{}); });
  f.Operation("ShowHelpDesk", [](SettingsView& view) { view.Bus().Fire(SupportTicketPanel::Signal{}); });
  f.Operation("Logout", &SettingsView::Logout);
  f.Operation("ResetGameData", &SettingsView::ResetGameData);
}

void SettingsView::OnLoad(const ViewData&) {
  OnSettingsLoaded();
  // The player can register while this screen is open, through the `RegisterUser` operation, so
  // the status text is refreshed on the signal as well as on load.
  Bus().Subscribe<backend::AccountRegisteredSignal>({this, &SettingsView::ShowAccount});
  FadeIn();
  Bus().Fire(ui::HeaderBackstepSignal{"Common/Settings", {this, [this] { GoTo(States::Settings); }}});
}

void SettingsView::OnDispose() {
  // Passes no callback: the view is going away and does not follow how the save ends.
  _settings->SaveSettings();
}

void SettingsView::OnSettingsLoaded() {
  // Set without notifying, so that filling in the sliders does not come back as a volume change
  // made by the player.
  _musicSlider->SetValueWithoutNotify(_settings->MusicVolume());
  _effectSlider->SetValueWithoutNotify(_settings->EffectVolume());
  _noticeSwitch->SetValue(_settings->AllowPushNotifications());
  _autoCompleteSwitch->SetValue(_settings->AllowWarnings());
  // Comes before `ListLanguages`, which reads the current language and the translated names.
  _settings->ChangeLanguage();
  ListLanguages();
  ShowAccount();
  IsLoadingCompleted = true;
}

void SettingsView::ListLanguages() {
  // The current language heads the list, the others follow in their own order.
  _languages = _localization->Languages();
  const auto current = std::ranges::find(_languages, _localization->CurrentLanguage());
  // Rotating only up to the current language moves it to the front and shifts those before it by
  // one. With {en, de, fr, it} and fr current, the result is {fr, en, de, it}. A current language
  // that is not in the list leaves the order alone.
  if (current != _languages.end()) std::rotate(_languages.begin(), current, std::next(current));
  std::vector<std::string> names;
  names.reserve(_languages.size());
  for (const std::string& language : _languages) names.push_back(_localization->GetTranslation(language));
  _languageDropdown->SetOptions(std::move(names));
  // Index 0 is the current language after the rotation. No notification, or showing the list would
  // count as picking a language.
  _languageDropdown->SetValueWithoutNotify(0);
}

// The index refers to `_languages`, which is not reordered after a pick, so it keeps matching the
// options on display. An index outside the list, a negative one included, makes `at` throw.
void SettingsView::OnLanguageValueChanged(int index) {
  // `ChangeLanguage` takes no argument, so the pick has to reach the localization controller
  // first.
  _localization->SetCurrentLanguage(_languages.at(index));
  _settings->ChangeLanguage();
}

// Serves both the first display and the registration signal, and so asks the account service
// afresh each time.
void SettingsView::ShowAccount() {
  _accountStatus->SetTerm(_account->IsRegistered() ? "Settings/registered" : "Settings/unregistered");
}

void SettingsView::Logout() {
  // Handed to the confirmation notice rather than run here. The loading panel is requested before
  // the logout begins, so that it covers the logout from its start.
  const auto signOut = [this] {
    Bus().Fire(ui::LoadingPanelSignal{true});
    _settings->Logout();
  };
  Bus().Fire(backend::AccountNotices::ConfirmLogout({this, signOut}));
}

void SettingsView::ResetGameData() {
  // The reset sits in the notice's callback; firing the signal by itself resets nothing.
  Bus().Fire(ui::NoticePopupSignal::Confirm("Interface/Settings/resetData", "Interface/Settings/resetDataPopup",
                                            {this, [this] { _settings->ResetGameData(); }}));
}

}  // namespace corvane::app
